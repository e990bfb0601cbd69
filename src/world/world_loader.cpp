/*
 * Turns the JSON text of a world into a WorldDefinition and refuses values that are missing, of
 * the wrong type, out of range or in conflict. A Reader made for an entry fetches its fields, and
 * its Fail throws a WorldFileError, so loading ends at the first fault. Sections are read in order
 * of dependence: cities fill a name table that motorways and routes look up, and motorways fill
 * another for the routes. Indices must match list positions, which lets later code use them as
 * subscripts.
 */
#include "world/world_loader.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/file_read.h"

#include "engine/core/printable_text.h"

namespace world {
namespace {

using nlohmann::json;

// Where in the file a value sits: "cities[2] \"Leipzig\"" and a field path.
class Reader {
 public:
  Reader(std::string file, std::string entry) : file_(std::move(file)), entry_(std::move(entry)) {}

  // Being noreturn, it lets callers go on as if the tested condition held, and lets Compass end
  // without a return value.
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw WorldFileError(fmt::format("{}: {}: field \"{}\": {}", file_, entry_, field, what));
  }

  // The reference points into the parsed tree, so it is valid only as long as the object passed
  // in.
  const json& Field(const json& object, const std::string& field) const {
    if (!object.is_object()) Fail(field, "the entry is not an object");
    auto it = object.find(field);
    if (it == object.end()) Fail(field, "missing");
    return *it;
  }
  // Gives false for a value that is not an object as well, so it does not replace the check in
  // Field.
  bool Has(const json& object, const std::string& field) const { return object.contains(field); }

  // Both bounds are allowed values, and whole numbers are accepted as well as fractions.
  double Number(const json& object, const std::string& field, double lo, double hi) const {
    const json& v = Field(object, field);
    if (!v.is_number()) Fail(field, "expected a number");
    double d = v.get<double>();
    if (d < lo || d > hi) Fail(field, fmt::format("{} is outside {} .. {}", d, lo, hi));
    return d;
  }
  // A number written as 3.0 is refused, since JSON parsing makes it a floating-point value.
  // Reading into long long first lets the range test refuse 5000000000 instead of cutting it down
  // to an int.
  int Integer(const json& object, const std::string& field, int lo, int hi) const {
    const json& v = Field(object, field);
    if (!v.is_number_integer()) Fail(field, "expected an integer");
    long long i = v.get<long long>();
    if (i < lo || i > hi) Fail(field, fmt::format("{} is outside {} .. {}", i, lo, hi));
    return int(i);
  }
  std::string Text(const json& object, const std::string& field) const {
    const json& v = Field(object, field);
    if (!v.is_string() || v.get<std::string>().empty()) Fail(field, "expected a non-empty text");
    return v.get<std::string>();
  }
  // A minSize of 0 still demands that the field is present and is a list.
  const json& Array(const json& object, const std::string& field, size_t minSize) const {
    const json& v = Field(object, field);
    if (!v.is_array()) Fail(field, "expected a list");
    if (v.size() < minSize) Fail(field, fmt::format("expected at least {} entries", minSize));
    return v;
  }
  // The limit holds for each coordinate by itself, in both directions. Array has already refused
  // lists that are too short, so the size test here catches those with three or more entries.
  engine::Vec2 Pair(const json& object, const std::string& field, double limit) const {
    const json& v = Array(object, field, 2);
    if (v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(field, "expected two numbers");
    double x = v[0].get<double>(), y = v[1].get<double>();
    if (std::abs(x) > limit || std::abs(y) > limit) Fail(field, fmt::format("lies beyond {} m", limit));
    return {float(x), float(y)};
  }
  // Counts blocks, not crossings: a grid of 3 x 2 accepts columns 0 to 2 and rows 0 to 1. Compare
  // ReadStart, where the upper ends are included.
  std::pair<int, int> Cell(const json& object, const std::string& field, int columns, int rows) const {
    const json& v = Array(object, field, 2);
    if (v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
      Fail(field, "expected two integers [column, row]");
    int c = v[0].get<int>(), r = v[1].get<int>();
    if (c < 0 || c >= columns || r < 0 || r >= rows)
      Fail(field, fmt::format("[{}, {}] is outside the grid of {} x {}", c, r, columns, rows));
    return {c, r};
  }
  // Takes the value itself instead of looking it up, so that elements of a palette list can be
  // read too; the field name serves the message.
  engine::Color Colour(const json& v, const std::string& field) const {
    if (!v.is_string()) Fail(field, "expected a colour \"#rrggbb\"");
    std::string s = v.get<std::string>();
    // Checking the digits first means stoi below cannot fail, and six of them fit an int.
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
      Fail(field, fmt::format("\"{}\" is not a colour \"#rrggbb\"", s));
    // For "#5C9646" the shifts give red 92, green 150 and blue 70.
    int rgb = std::stoi(s.substr(1), nullptr, 16);
    return engine::Color::Rgb((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
  }
  Side Compass(const json& object, const std::string& field) const {
    std::string s = Text(object, field);
    if (s == "N") return Side::North;
    if (s == "E") return Side::East;
    if (s == "S") return Side::South;
    if (s == "W") return Side::West;
    Fail(field, fmt::format("\"{}\" is not one of \"N\", \"E\", \"S\", \"W\"", s));
  }

  const std::string& File() const { return file_; }

 private:
  std::string file_;
  std::string entry_;
};

// Runs before the entry is validated, so it tests the name itself and falls back to the bare
// position when there is no usable one.
std::string EntryName(const std::string& list, size_t i, const json& v) {
  if (v.is_object() && v.contains("name") && v["name"].is_string())
    return fmt::format("{}[{}] \"{}\"", list, i, v["name"].get<std::string>());
  return fmt::format("{}[{}]", list, i);
}

// Reads the nested start object by hand so that messages can carry a path such as
// "tillStart.corner". The grid size and block length must already be validated, as the limits are
// worked out from them.
StartPointDef ReadStart(const Reader& r, const json& city, const std::string& field, int columns, int rows,
                        float block) {
  const json& v = r.Field(city, field);
  StartPointDef s;
  // Ends in Reader::Fail and so throws; the lines after a call to it rely on that.
  auto fail = [&](const std::string& sub, const std::string& what) { r.Fail(field + "." + sub, what); };
  if (!v.is_object()) r.Fail(field, "expected an object");
  // Subscripting a const json with an absent key is not allowed, so each key is looked for before
  // it is read.
  if (!v.contains("corner")) fail("corner", "missing");
  const json& corner = v["corner"];
  if (!corner.is_array() || corner.size() != 2 || !corner[0].is_number_integer() || !corner[1].is_number_integer())
    fail("corner", "expected two integers [column, row]");
  s.cornerColumn = corner[0].get<int>();
  s.cornerRow = corner[1].get<int>();
  // Crossings run one further than blocks: 3 columns have crossings 0 to 3, hence > and not >=.
  if (s.cornerColumn < 0 || s.cornerColumn > columns || s.cornerRow < 0 || s.cornerRow > rows)
    fail("corner", fmt::format("[{}, {}] is not a street crossing of the grid", s.cornerColumn, s.cornerRow));
  if (!v.contains("heading")) fail("heading", "missing");
  if (!v["heading"].is_string()) fail("heading", "expected \"N\", \"E\", \"S\" or \"W\"");
  std::string h = v["heading"].get<std::string>();
  if (h == "N") s.heading = Side::North;
  else if (h == "E") s.heading = Side::East;
  else if (h == "S") s.heading = Side::South;
  else if (h == "W") s.heading = Side::West;
  else fail("heading", fmt::format("\"{}\" is not one of \"N\", \"E\", \"S\", \"W\"", h));
  // Steps one crossing along the heading, with the comparisons counting as 0 or 1. From column 3
  // of 3, heading east gives 4, which lies off the grid, so no street runs there.
  int nc = s.cornerColumn + (s.heading == Side::East) - (s.heading == Side::West);
  int nr = s.cornerRow + (s.heading == Side::North) - (s.heading == Side::South);
  if (nc < 0 || nc > columns || nr < 0 || nr > rows) fail("heading", "no street leaves the crossing that way");
  if (!v.contains("along") || !v["along"].is_number()) fail("along", "expected a number");
  // With a block of 120 m the accepted range is 15 to 105 m, both ends included.
  s.along = v["along"].get<float>();
  // Keep clear of both crossings so the truck stands on a straight street.
  if (s.along < 15 || s.along > block - 15)
    fail("along", fmt::format("{} must lie from 15 to {} m", s.along, block - 15));
  return s;
}

}  // namespace

// The file name is used for messages alone; nothing is opened here.
WorldDefinition ParseWorldDefinition(const std::string& text, const std::string& fileName) {
  // Declared outside the try block because the references taken below point into it until the
  // function returns.
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    throw WorldFileError(fmt::format("{}: not valid JSON: {}", fileName, e.what()));
  }
  Reader top(fileName, "top level");
  WorldDefinition w;
  // The first lookup in root, so it also catches a file whose outermost value is not an object.
  const json& ground = top.Field(root, "ground");
  Reader g(fileName, "ground");
  w.groundMin = g.Pair(ground, "min", 50000);
  w.groundMax = g.Pair(ground, "max", 50000);
  // Equal coordinates are refused too, so the ground has a real width and depth. The y here is
  // north.
  if (w.groundMax.x <= w.groundMin.x || w.groundMax.y <= w.groundMin.y) g.Fail("max", "must lie north-east of min");
  w.groundColor = g.Colour(g.Field(ground, "color"), "color");
  w.streetWidth = float(top.Number(root, "streetWidth", 4, 20));
  w.motorwayWidth = float(top.Number(root, "motorwayWidth", 6, 30));

  std::map<std::string, int> cityByName;
  const json& cities = top.Array(root, "cities", 1);
  for (size_t i = 0; i < cities.size(); ++i) {
    const json& v = cities[i];
    Reader r(fileName, EntryName("cities", i, v));
    CityDef c;
    c.index = r.Integer(v, "index", 0, 1000);
    // Cities are later found by subscript, for example in the generator's list of stops, so a gap
    // or a swapped pair of entries would attach data to the wrong city.
    if (c.index != int(i)) r.Fail("index", fmt::format("is {} but the entry stands at position {}", c.index, i));
    c.name = r.Text(v, "name");
    // The emplace reports false when the name is already there. Names must be unique because
    // motorways and routes refer to cities by name.
    if (!cityByName.emplace(c.name, c.index).second) r.Fail("name", "another city has this name");
    c.centre = r.Pair(v, "centre", 50000);
    c.columns = r.Integer(v, "columns", 1, 8);
    c.rows = r.Integer(v, "rows", 1, 8);
    c.block = float(r.Number(v, "block", 100, 400));
    c.seed = unsigned(r.Integer(v, "seed", 0, 1 << 30));
    const json& palette = r.Array(v, "palette", 1);
    for (size_t k = 0; k < palette.size(); ++k) c.palette.push_back(r.Colour(palette[k], fmt::format("palette[{}]", k)));

    // Remembers which field took a block. Parks, pick-ups and drop-offs share it, so a block has a
    // single use.
    std::map<std::pair<int, int>, std::string> used;
    // If parks[0] holds [1, 0] and pickups[0] asks for it as well, the message reads "block [1, 0]
    // is already taken by parks[0]".
    auto claim = [&](std::pair<int, int> cell, const std::string& field) {
      auto [it, fresh] = used.emplace(cell, field);
      if (!fresh) r.Fail(field, fmt::format("block [{}, {}] is already taken by {}", cell.first, cell.second, it->second));
    };
    if (r.Has(v, "parks")) {
      const json& parks = r.Array(v, "parks", 0);
      for (size_t k = 0; k < parks.size(); ++k) {
        // Cell looks its value up by field name, but a park is a bare [column, row] list, so it is
        // wrapped in a small object.
        json holder = {{"block", parks[k]}};
        std::string field = fmt::format("parks[{}]", k);
        std::pair<int, int> cell;
        try {
          cell = r.Cell(holder, "block", c.columns, c.rows);
        } catch (const WorldFileError&) {
          // Cell's own message would name the field "block", which the author never wrote for a
          // park; this one names the list position.
          r.Fail(field, fmt::format("expected [column, row] inside the grid of {} x {}", c.columns, c.rows));
        }
        claim(cell, field);
        c.parks.push_back(cell);
      }
    }
    c.tillStart = ReadStart(r, v, "tillStart", c.columns, c.rows, c.block);
    c.vehicleStart = ReadStart(r, v, "vehicleStart", c.columns, c.rows, c.block);

    // Called once for each kind of site. A city needs at least one of both, since an empty list is
    // refused.
    auto readSites = [&](const std::string& list, std::vector<SiteDef>& out) {
      const json& sites = r.Array(v, list, 1);
      if (sites.size() > 4) r.Fail(list, "a city holds at most 4 sites of a kind");
      for (size_t k = 0; k < sites.size(); ++k) {
        Reader sr(fileName, fmt::format("{}: {}[{}]", EntryName("cities", i, v), list, k));
        const json& s = sites[k];
        SiteDef d;
        auto cell = sr.Cell(s, "block", c.columns, c.rows);
        d.blockColumn = cell.first;
        d.blockRow = cell.second;
        try {
          claim(cell, fmt::format("{}[{}]", list, k));
        } catch (const WorldFileError&) {
          // The claim fails under the city's name, so the error is raised again under the site's.
          // The emplace left the earlier entry in place, so used[cell] still names the first
          // owner.
          sr.Fail("block", fmt::format("block [{}, {}] is already taken by {}", cell.first, cell.second, used[cell]));
        }
        d.gate = sr.Compass(s, "gate");
        const json& kinds = sr.Array(s, "kinds", 1);
        for (const json& k2 : kinds) {
          // Comparing json with text is false for other types, so a number lands in the last
          // branch too, where dump can print whatever it is.
          if (k2 == "Till") d.suitsTill = true;
          else if (k2 == "Vehicle") d.suitsVehicle = true;
          else sr.Fail("kinds", fmt::format("{} is not \"Till\" or \"Vehicle\"", k2.dump()));
        }
        out.push_back(d);
      }
    };
    // Pick-ups claim their blocks first, so a clash between the two kinds is reported at the
    // drop-off.
    readSites("pickups", c.pickups);
    readSites("dropoffs", c.dropoffs);
    w.cities.push_back(std::move(c));
  }

  // Turns a city name into its index, which is also its position in w.cities.
  auto cityField = [&](const Reader& r, const json& v, const std::string& field) {
    std::string name = r.Text(v, field);
    auto it = cityByName.find(name);
    if (it == cityByName.end()) r.Fail(field, fmt::format("no city is named \"{}\"", name));
    return it->second;
  };

  std::map<std::string, int> motorwayByName;
  // The list must be present but may be empty, unlike mountains below, which may be left out.
  const json& motorways = top.Array(root, "motorways", 0);
  for (size_t i = 0; i < motorways.size(); ++i) {
    const json& v = motorways[i];
    Reader r(fileName, EntryName("motorways", i, v));
    MotorwayDef m;
    m.index = r.Integer(v, "index", 0, 1000);
    if (m.index != int(i)) r.Fail("index", fmt::format("is {} but the entry stands at position {}", m.index, i));
    m.name = r.Text(v, "name");
    if (!motorwayByName.emplace(m.name, m.index).second) r.Fail("name", "another motorway has this name");
    m.from = cityField(r, v, "from");
    m.to = cityField(r, v, "to");
    if (m.from == m.to) r.Fail("to", "a motorway joins two different cities");
    m.bend = float(r.Number(v, "bend", -1000, 1000));
    // A share of the length, kept at least a tenth away from both towns; without the field the
    // station stands halfway.
    m.fuelAt = r.Has(v, "fuelAt") ? float(r.Number(v, "fuelAt", 0.1, 0.9)) : 0.5f;
    w.motorways.push_back(m);
  }

  if (root.contains("mountains")) {
    const json& mountains = top.Array(root, "mountains", 0);
    for (size_t i = 0; i < mountains.size(); ++i) {
      const json& v = mountains[i];
      Reader r(fileName, EntryName("mountains", i, v));
      MountainDef m;
      m.name = r.Text(v, "name");
      m.centre = r.Pair(v, "centre", 50000);
      const json& size = r.Array(v, "size", 3);
      if (size.size() != 3 || !size[0].is_number() || !size[1].is_number() || !size[2].is_number())
        r.Fail("size", "expected three numbers [across, height, deep]");
      m.size = {size[0].get<float>(), size[1].get<float>(), size[2].get<float>()};
      // A side of zero is refused as well as a negative one.
      if (m.size.x <= 0 || m.size.y <= 0 || m.size.z <= 0) r.Fail("size", "every side must be positive");
      m.yawDeg = float(r.Number(v, "yaw", -360, 360));
      m.color = r.Colour(r.Field(v, "color"), "color");
      w.mountains.push_back(m);
    }
  }

  const json& routes = top.Array(root, "routes", 1);
  for (size_t i = 0; i < routes.size(); ++i) {
    const json& v = routes[i];
    Reader r(fileName, fmt::format("routes[{}]", i));
    // Routes have no name of their own, so messages give the position alone.
    RouteDef d;
    d.index = r.Integer(v, "index", 0, 100000);
    if (d.index != int(i)) r.Fail("index", fmt::format("is {} but the entry stands at position {}", d.index, i));
    d.from = cityField(r, v, "from");
    d.to = cityField(r, v, "to");
    // An empty list passes here; whether the two cities are really joined is tested by CheckWorld
    // on the built graph.
    const json& list = r.Array(v, "motorways", 0);
    for (size_t k = 0; k < list.size(); ++k) {
      // Tested before get, which would otherwise throw the JSON library's own error instead of a
      // WorldFileError naming the entry.
      if (!list[k].is_string()) r.Fail(fmt::format("motorways[{}]", k), "expected a motorway name");
      auto it = motorwayByName.find(list[k].get<std::string>());
      if (it == motorwayByName.end())
        r.Fail(fmt::format("motorways[{}]", k), fmt::format("no motorway is named {}", list[k].dump()));
      d.motorways.push_back(it->second);
    }
    w.routes.push_back(std::move(d));
  }
  return w;
}

// The path is passed on as the file name, so read and parse errors both begin with it.
WorldDefinition LoadWorldDefinition(const std::string& path) {
  std::string text;
  if (!engine::ReadWholeFile(path, text)) throw WorldFileError(fmt::format("{}: cannot be read", path));
  return ParseWorldDefinition(text, path);
}

}  // namespace world

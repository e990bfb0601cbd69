#include "data/catalogue_loader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

#include "data/catalogue_check.h"
#include "engine/core/file_read.h"
#include "data/pictures.h"
#include "engine/core/printable_text.h"

namespace data {
namespace {

using nlohmann::json;

// A fault in the file; the text already names the entry and the field.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One object of the file and where it sits ("Missions[3] (\"Timber to Vienna\")").
class Entry {
 public:
  Entry(const json& j, std::string where) : j_(j), where_(std::move(where)) {
    if (!j_.is_object()) throw ContentError(where_ + ": must be an object");
    if (j_.contains("MissionName") && j_["MissionName"].is_string()) Name(j_["MissionName"]);
    else if (j_.contains("truckName") && j_["truckName"].is_string()) Name(j_["truckName"]);
    else if (j_.contains("Name") && j_["Name"].is_string()) Name(j_["Name"]);
    else if (j_.contains("name") && j_["name"].is_string()) Name(j_["name"]);
    else if (j_.contains("CityName") && j_["CityName"].is_string()) Name(j_["CityName"]);
  }

  // Fails on a field this record does not have (usually a misspelling).
  void OnlyFields(std::initializer_list<const char*> known) const {
    std::set<std::string> names(known.begin(), known.end());
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!names.count(it.key())) throw ContentError(where_ + ", field " + it.key() + ": not a field of this entry");
  }

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
    throw ContentError(where_ + ", field " + std::string(field) + ": " + std::string(problem));
  }

  bool Has(const char* field) const { return j_.contains(field); }

  const json& Field(const char* field) const {
    auto it = j_.find(field);
    if (it == j_.end()) Fail(field, "missing");
    return *it;
  }

  std::string Text(const char* field, bool mayBeEmpty = false) const {
    const json& v = Field(field);
    if (!v.is_string()) Fail(field, "must be a text");
    std::string s = v.get<std::string>();
    if (s.empty() && !mayBeEmpty) Fail(field, "must not be empty");
    return s;
  }

  int32_t Int(const char* field) const { return AsInt(Field(field), field); }

  float Number(const char* field) const {
    const json& v = Field(field);
    if (!v.is_number()) Fail(field, "must be a number");
    return v.get<float>();
  }

  std::vector<int32_t> IntList(const char* field) const {
    const json& v = Field(field);
    if (!v.is_array()) Fail(field, "must be a list of whole numbers");
    std::vector<int32_t> out;
    for (const json& e : v) out.push_back(AsInt(e, field));
    return out;
  }

  engine::Color Colour(const char* field) const { return ParseColour(Field(field), [&](std::string_view p) { Fail(field, p); }); }

  template <typename Fn>
  static engine::Color ParseColour(const json& v, Fn fail) {
    std::string s = v.is_string() ? v.get<std::string>() : "";
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
      fail("must be a colour written #RRGGBB or #RRGGBBAA");
    auto byte = [&](size_t i) { return int(std::stoi(s.substr(i, 2), nullptr, 16)); };
    return engine::Color::Rgb(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
  }

  const std::string& Where() const { return where_; }

 private:
  void Name(const json& name) { where_ += " (\"" + name.get<std::string>() + "\")"; }

  int32_t AsInt(const json& v, const char* field) const {
    if (!v.is_number_integer()) Fail(field, "must be a whole number");
    int64_t x = v.get<int64_t>();
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max())
      Fail(field, "is out of the 32-bit range");
    return int32_t(x);
  }

  const json& j_;
  std::string where_;
};

const json& List(const json& root, const char* name) {
  auto it = root.find(name);
  if (it == root.end()) throw ContentError(std::string(name) + ": missing");
  if (!it->is_array()) throw ContentError(std::string(name) + ": must be a list");
  return *it;
}

template <typename T, typename Fn>
std::vector<T> ReadList(const json& root, const char* name, Fn read) {
  std::vector<T> out;
  const json& list = List(root, name);
  for (size_t i = 0; i < list.size(); ++i) out.push_back(read(Entry(list[i], std::string(name) + "[" + std::to_string(i) + "]")));
  return out;
}

Sprite Picture(const Entry& e, const char* field, PictureLibrary& pictures) {
  std::string error;
  Sprite s = pictures.FindUnpainted(e.Text(field), error);
  if (!s) e.Fail(field, error);
  return s;
}

std::vector<Sprite> PictureList(const json& root, const char* name, PictureLibrary& pictures) {
  std::vector<Sprite> out;
  const json& list = List(root, name);
  for (size_t i = 0; i < list.size(); ++i) {
    std::string where = std::string(name) + "[" + std::to_string(i) + "]", error;
    if (!list[i].is_string()) throw ContentError(where + ": must be a picture name");
    Sprite s = pictures.FindUnpainted(list[i].get<std::string>(), error);
    if (!s) throw ContentError(where + ": " + error);
    out.push_back(std::move(s));
  }
  return out;
}

template <typename E>
E EnumField(const Entry& e, const char* field, std::initializer_list<std::pair<const char*, E>> names) {
  std::string text = e.Text(field);
  std::string known;
  for (auto& [n, v] : names) {
    if (text == n) return v;
    known += (known.empty() ? "" : ", ") + std::string(n);
  }
  e.Fail(field, "'" + text + "' is not one of " + known);
}

MyEnums::TrailerType TrailerTypeField(const Entry& e, const char* field) {
  using T = MyEnums::TrailerType;
  return EnumField<T>(e, field,
                      {{"Null", T::Null}, {"Container", T::Container}, {"Oil", T::Oil}, {"Till", T::Till},
                       {"Freezing", T::Freezing}, {"HeavyVehicle", T::HeavyVehicle}});
}

Material ReadMaterial(const Entry& e, bool painted) {
  if (painted) e.OnlyFields({"name", "color", "accent", "pattern"});
  else e.OnlyFields({"name", "color", "accent"});
  Material m;
  m.name = e.Text("name");
  m.color = e.Colour("color");
  m.accent = e.Colour("accent");
  if (painted) {
    int pattern = e.Int("pattern");
    m.texture = std::make_shared<const engine::Picture>(engine::Picture::OnFirstUse(
        "livery/" + m.name, kLiveryWidth, kLiveryHeight, [m, pattern] { return LiveryPicture(m, pattern); }));
  }
  return m;
}

TrailerTemplate ReadTrailer(const Entry& e) {
  e.OnlyFields({"name", "paint", "length", "axles"});
  TrailerTemplate t;
  t.name = e.Text("name");
  using P = TrailerPaint;
  t.paint = EnumField<P>(e, "paint",
                         {{"None", P::None}, {"Container", P::Container}, {"Freezin", P::Freezin},
                          {"OilContainer", P::OilContainer}, {"OilTank", P::OilTank}, {"OilTanker", P::OilTanker}});
  t.length = e.Number("length");
  t.axles = e.Int("axles");
  return t;
}

TakePutTrailer ReadSlots(const Entry& e) {
  e.OnlyFields({"CityName", "TillMissiionIndexs", "VehicleMissiionIndexs"});
  return {e.Text("CityName"), e.IntList("TillMissiionIndexs"), e.IntList("VehicleMissiionIndexs")};
}

Truck ReadTruck(const Entry& e) {
  e.OnlyFields({"id", "truck", "truckName", "truckPower", "truckTroq", "fuelTank", "Money"});
  Truck t;
  t.id = e.Int("id");
  t.truckName = e.Text("truckName");
  t.truckPower = e.Int("truckPower");
  t.truckTroq = e.Int("truckTroq");
  t.fuelTank = e.Int("fuelTank");
  t.Money = e.Int("Money");
  Entry m(e.Field("truck"), e.Where() + ", field truck");
  m.OnlyFields({"cab", "axles", "length", "guards", "hornRofs", "trim"});
  t.truck.cab = EnumField<CabStyle>(m, "cab", {{"Day", CabStyle::Day}, {"Sleeper", CabStyle::Sleeper}, {"HighRoof", CabStyle::HighRoof}});
  t.truck.axles = m.Int("axles");
  t.truck.length = m.Number("length");
  t.truck.guards = m.Int("guards");
  t.truck.hornRofs = m.Int("hornRofs");
  t.truck.trim = m.Colour("trim");
  return t;
}

Driver ReadDriver(const Entry& e, PictureLibrary& pictures) {
  e.OnlyFields({"Id", "Name", "Age", "Sprite", "Money", "Commmission", "Fast"});
  Driver d;
  d.Id = e.Int("Id");
  d.Name = e.Text("Name");
  d.Age = e.Text("Age");
  d.Sprite = Picture(e, "Sprite", pictures);
  d.Money = e.Int("Money");
  d.Commmission = e.Int("Commmission");
  d.Fast = e.Int("Fast");
  return d;
}

Mission ReadMission(const Entry& e, PictureLibrary& pictures) {
  e.OnlyFields({"Sprite", "MissionName", "StartCityName", "StartCityIndex", "FinishCityName", "FinishCityIndex",
                "RoadsAndCars", "Time", "Money", "MissionType", "TrailerType", "MaterialIndexs", "Level", "Xp"});
  Mission m;
  m.Sprite = Picture(e, "Sprite", pictures);
  m.MissionName = e.Text("MissionName");
  m.StartCityName = e.Text("StartCityName");
  m.StartCityIndex = e.Int("StartCityIndex");
  m.FinishCityName = e.Text("FinishCityName");
  m.FinishCityIndex = e.Int("FinishCityIndex");
  m.RoadsAndCars = e.Int("RoadsAndCars");
  m.Time = e.Int("Time");
  m.Money = e.Int("Money");
  m.MissionType = EnumField<MyEnums::MissionType>(
      e, "MissionType", {{"Till", MyEnums::MissionType::Till}, {"Vehicle", MyEnums::MissionType::Vehicle}});
  m.TrailerType = TrailerTypeField(e, "TrailerType");
  m.MaterialIndexs = std::make_shared<const std::vector<int32_t>>(e.IntList("MaterialIndexs"));
  m.Level = e.Int("Level");
  m.Xp = e.Int("Xp");
  return m;
}

json ParseJson(std::string_view text) {
  try {
    return json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/false);
  } catch (const json::parse_error& e) {
    // Turn the byte offset into a line number a writer can find.
    size_t line = 1;
    for (size_t i = 0; i < std::min(e.byte, text.size()); ++i) line += text[i] == '\n';
    throw ContentError("not valid JSON near line " + std::to_string(line) + " (" + engine::PrintableText(e.what()) + ")");
  }
}

bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& error) {
  if (engine::ReadWholeFile(file, text)) return true;
  error = file.string() + ": cannot be read";
  return false;
}

const char* const kRootFields[] = {
    "Missions", "Drivers", "trucks", "NullTrailers", "ContainerTrailers", "OilTrailers", "TillTrailers",
    "FreezinTrailers", "VehicleTrailers", "TakeTrailers", "PutTrailers", "UserSprites", "CompanySprites",
    "ContainerMaterials", "OilContainerMaterials", "OilTankMaterials", "OilTankerMaterials", "FreezinaMaterials",
    "truckSprites", "wheelMaterials", "Colors"};

std::unique_ptr<GameResource> BuildGameResource(const json& root, PictureLibrary& pictures) {
  if (!root.is_object()) throw ContentError("the file must hold one object");
  for (auto it = root.begin(); it != root.end(); ++it) {
    bool known = false;
    for (const char* f : kRootFields) known = known || it.key() == f;
    if (!known) throw ContentError(it.key() + ": not a table of the catalogue");
  }
  auto r = std::make_unique<GameResource>();
  r->Colors.clear();
  const json& colours = List(root, "Colors");
  for (size_t i = 0; i < colours.size(); ++i)
    r->Colors.push_back(Entry::ParseColour(colours[i], [&](std::string_view p) -> void {
      throw ContentError("Colors[" + std::to_string(i) + "]: " + std::string(p));
    }));
  r->UserSprites = PictureList(root, "UserSprites", pictures);
  r->CompanySprites = PictureList(root, "CompanySprites", pictures);
  r->truckSprites = PictureList(root, "truckSprites", pictures);
  r->wheelMaterials = ReadList<WheelMaterial>(root, "wheelMaterials", [](const Entry& e) {
    e.OnlyFields({"fornt", "back"});
    return WheelMaterial{ReadMaterial(Entry(e.Field("fornt"), e.Where() + ", field fornt"), false),
                         ReadMaterial(Entry(e.Field("back"), e.Where() + ", field back"), false)};
  });
  auto paints = [&](const char* name) {
    return ReadList<Material>(root, name, [](const Entry& e) { return ReadMaterial(e, true); });
  };
  r->ContainerMaterials = paints("ContainerMaterials");
  r->OilContainerMaterials = paints("OilContainerMaterials");
  r->OilTankMaterials = paints("OilTankMaterials");
  r->OilTankerMaterials = paints("OilTankerMaterials");
  r->FreezinaMaterials = paints("FreezinaMaterials");
  r->NullTrailers = ReadList<TrailerTemplate>(root, "NullTrailers", ReadTrailer);
  r->ContainerTrailers = ReadList<TrailerTemplate>(root, "ContainerTrailers", ReadTrailer);
  r->OilTrailers = ReadList<TrailerTemplate>(root, "OilTrailers", ReadTrailer);
  r->TillTrailers = ReadList<TrailerTemplate>(root, "TillTrailers", ReadTrailer);
  r->FreezinTrailers = ReadList<TrailerTemplate>(root, "FreezinTrailers", ReadTrailer);
  r->VehicleTrailers = ReadList<TrailerTemplate>(root, "VehicleTrailers", ReadTrailer);
  r->TakeTrailers = ReadList<TakePutTrailer>(root, "TakeTrailers", ReadSlots);
  r->PutTrailers = ReadList<TakePutTrailer>(root, "PutTrailers", ReadSlots);
  r->trucks = ReadList<Truck>(root, "trucks", ReadTruck);
  r->Drivers = ReadList<Driver>(root, "Drivers", [&](const Entry& e) { return ReadDriver(e, pictures); });
  r->Missions = ReadList<Mission>(root, "Missions", [&](const Entry& e) { return ReadMission(e, pictures); });
  // Showroom pictures are drawn in each truck's first colour (truck i starts
  // with colour i).
  for (Truck& t : r->trucks)
    if (!r->Colors.empty())
      t.truckSprite = std::make_shared<const engine::Picture>(engine::Picture::OnFirstUse(
          "truck/" + std::to_string(t.id), kTruckPictureWidth, kTruckPictureHeight,
          [model = t.truck, body = r->Colors[size_t(std::max(t.id, 0)) % r->Colors.size()], id = t.id] {
            return TruckPicture(model, body, id);
          }));
  return r;
}

template <typename Holder>
struct TextFields {
  const char* name;
  std::string Holder::*field;
};

template <typename Holder>
Holder ReadTexts(const json& root, const char* holderName, std::initializer_list<TextFields<Holder>> fields) {
  auto it = root.find(holderName);
  if (it == root.end()) throw ContentError(std::string(holderName) + ": missing");
  Entry e(*it, holderName);
  std::set<std::string> known;
  for (auto& f : fields) known.insert(f.name);
  for (auto f = it->begin(); f != it->end(); ++f)
    if (!known.count(f.key())) e.Fail(f.key(), "not a step of this tutorial");
  Holder h;
  for (auto& f : fields) h.*(f.field) = e.Text(f.name);
  return h;
}

std::unique_ptr<LearingResource> BuildLearningResource(const json& root) {
  if (!root.is_object()) throw ContentError("the file must hold one object");
  for (auto it = root.begin(); it != root.end(); ++it) {
    static const std::set<std::string> holders = {"homeText", "jobText", "selectDriverTexxt", "gamePlayStartText",
                                                  "gamePlayMidTex", "gamePlayFinishText"};
    if (!holders.count(it.key())) throw ContentError(it.key() + ": not a tutorial of the game");
  }
  auto r = std::make_unique<LearingResource>();
  using H = HomeText;
  r->homeText = ReadTexts<H>(root, "homeText",
                             {{"start", &H::start}, {"garage", &H::garage}, {"job", &H::job}, {"drivers", &H::drivers},
                              {"company", &H::company}, {"setting", &H::setting}, {"skill", &H::skill},
                              {"finish", &H::finish}});
  using J = JobText;
  r->jobText = ReadTexts<J>(root, "jobText",
                            {{"start", &J::start}, {"level", &J::level}, {"time", &J::time}, {"money", &J::money},
                             {"finish", &J::finish}});
  using S = SelectDriverTexxt;
  r->selectDriverTexxt =
      ReadTexts<S>(root, "selectDriverTexxt", {{"start", &S::start}, {"driver", &S::driver}, {"finish", &S::finish}});
  using G = GamePlayStartText;
  r->gamePlayStartText = ReadTexts<G>(
      root, "gamePlayStartText",
      {{"start", &G::start}, {"gas", &G::gas}, {"brake", &G::brake}, {"right", &G::right}, {"left", &G::left},
       {"handBrake", &G::handBrake}, {"starStop", &G::starStop}, {"gear", &G::gear}, {"pause", &G::pause},
       {"head", &G::head}, {"camera", &G::camera}, {"righLight", &G::righLight}, {"leftLight", &G::leftLight},
       {"hazard", &G::hazard}, {"horn", &G::horn}, {"attach", &G::attach}, {"finish", &G::finish}});
  using M = GamePlayMidTex;
  r->gamePlayMidTex = ReadTexts<M>(root, "gamePlayMidTex",
                                   {{"start", &M::start}, {"speed", &M::speed}, {"rpm", &M::rpm}, {"fuel", &M::fuel},
                                    {"heat", &M::heat}, {"time", &M::time}, {"map", &M::map}, {"bigMap", &M::bigMap},
                                    {"finish", &M::finish}});
  using F = GamePlayFinishText;
  r->gamePlayFinishText = ReadTexts<F>(
      root, "gamePlayFinishText",
      {{"start", &F::start}, {"deliveryButton", &F::deliveryButton}, {"backward", &F::backward},
       {"forward", &F::forward}, {"skip", &F::skip}, {"deliverySkipButton", &F::deliverySkipButton},
       {"finish", &F::finish}});
  return r;
}

}  // namespace

std::unique_ptr<GameResource> ParseGameResource(std::string_view text, std::string_view fileName,
                                                PictureLibrary& pictures, std::string& error) {
  try {
    auto r = BuildGameResource(ParseJson(text), pictures);
    if (std::string problem = CheckGameResource(*r); !problem.empty()) throw ContentError(problem);
    return r;
  } catch (const ContentError& e) {
    error = std::string(fileName) + ": " + e.what();
  } catch (const std::exception& e) {  // a picture maker refusing its arguments, or the like
    error = std::string(fileName) + ": " + e.what();
  }
  return nullptr;
}

std::unique_ptr<LearingResource> ParseLearningResource(std::string_view text, std::string_view fileName,
                                                      std::string& error) {
  try {
    return BuildLearningResource(ParseJson(text));
  } catch (const std::exception& e) {
    error = std::string(fileName) + ": " + e.what();
  }
  return nullptr;
}

std::unique_ptr<GameResource> LoadGameResource(const std::filesystem::path& file, PictureLibrary& pictures,
                                               std::string& error) {
  std::string text;
  if (!ReadFile(file, text, error)) return nullptr;
  return ParseGameResource(text, file.string(), pictures, error);
}

std::unique_ptr<LearingResource> LoadLearningResource(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!ReadFile(file, text, error)) return nullptr;
  return ParseLearningResource(text, file.string(), error);
}

}  // namespace data

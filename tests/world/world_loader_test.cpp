// A broken world file is refused with one message naming the file, the entry
// and the field.
#include "world/world_loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "world/world_file.h"

namespace world {
namespace {

using nlohmann::json;

// Builds the smallest document these tests accept as sound, and the others spoil one thing in a
// fresh copy of it. Empty lists are written json::array() because bare braces would give null. The
// motorway has no fuelAt on purpose of the first test, which checks the default.
json SmallWorld() {
  json town = {{"index", 0}, {"name", "West"}, {"centre", {-1000, 0}}, {"columns", 2}, {"rows", 2}, {"block", 120},
               {"seed", 1}, {"palette", {"#c06030"}}, {"parks", json::array()},
               {"tillStart", {{"corner", {1, 1}}, {"heading", "E"}, {"along", 30}}},
               {"vehicleStart", {{"corner", {1, 1}}, {"heading", "N"}, {"along", 30}}},
               {"pickups", {{{"block", {0, 0}}, {"gate", "S"}, {"kinds", {"Till", "Vehicle"}}}}},
               {"dropoffs", {{{"block", {1, 1}}, {"gate", "N"}, {"kinds", {"Till", "Vehicle"}}}}}};
  // Assigning json copies the whole tree, so the changes below leave West as it was, and the two
  // towns differ only in index, name and centre.
  json east = town;
  east["index"] = 1;
  east["name"] = "East";
  east["centre"] = {1000, 0};
  return {{"ground", {{"min", {-1500, -1000}}, {"max", {1500, 1000}}, {"color", "#60a050"}}},
          {"streetWidth", 8},
          {"motorwayWidth", 12},
          {"cities", {town, east}},
          {"motorways", {{{"index", 0}, {"name", "West-East"}, {"from", "West"}, {"to", "East"}, {"bend", 60}}}},
          {"mountains", json::array()},
          {"routes", {{{"index", 0}, {"from", "West"}, {"to", "East"}, {"motorways", {"West-East"}}}}}};
}

TEST(WorldLoader, ReadsASoundFile) {
  // The document goes through dump() so that the text parser runs too, not just the checks on
  // fields.
  WorldDefinition w = ParseWorldDefinition(SmallWorld().dump(), "world.json");
  ASSERT_EQ(w.cities.size(), 2u);
  EXPECT_EQ(w.cities[1].name, "East");
  EXPECT_EQ(w.cities[0].vehicleStart.heading, Side::North);
  EXPECT_TRUE(w.cities[0].pickups[0].suitsVehicle);
  // The file names cities and motorways, while the definition holds their positions: "East"
  // becomes 1 here and "West-East" becomes 0 below.
  EXPECT_EQ(w.motorways[0].to, 1);
  EXPECT_FLOAT_EQ(w.motorways[0].fuelAt, 0.5f);  // the middle unless told
  EXPECT_EQ(w.routes[0].motorways, std::vector<int>{0});
}

struct BrokenCase {
  const char* name;
  const char* pointer;  // JSON pointer of the value to replace; "" to send `value` as the whole text
  json value;           // null removes the field
  const char* expected;
};

class WorldLoaderBroken : public ::testing::TestWithParam<BrokenCase> {};

// Runs once for each case below: spoils a single value, then expects a WorldFileError whose text
// starts with the file name and contains the expected words. An exception of another type is not
// caught here and fails the test.
TEST_P(WorldLoaderBroken, NamesFileEntryAndField) {
  const BrokenCase& c = GetParam();
  json doc = SmallWorld();
  // Null is the mark for removal, so a case cannot use this table to put a JSON null into a field.
  if (c.value.is_null()) {
    json::json_pointer p(c.pointer);
    // The key has to be erased from the object that holds it: "/cities/1/tillStart" splits into
    // the parent "/cities/1" and the key "tillStart".
    doc[p.parent_pointer()].erase(p.back());
  } else {
    // Writing through a pointer adds a key that does not exist yet, so a misspelt last part would
    // leave the real field sound.
    doc[json::json_pointer(c.pointer)] = c.value;
  }
  try {
    ParseWorldDefinition(doc.dump(), "assets/world.json");
    FAIL() << "accepted";
  } catch (const WorldFileError& e) {
    // rfind with start position 0 can match only at the very beginning, which makes this a prefix
    // test.
    EXPECT_EQ(std::string(e.what()).rfind("assets/world.json: ", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
  }
}

// Positions and names in the expected texts come from SmallWorld, so a change there must be
// carried over here. For example, block [0, 0] is taken because the West pickup stands on it.
// Names must be unique and made of letters and digits, as gtest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldLoaderBroken,
    ::testing::Values(
        BrokenCase{"ColumnsAsText", "/cities/0/columns", "3", "cities[0] \"West\": field \"columns\": expected an integer"},
        BrokenCase{"NoStartPoint", "/cities/1/tillStart", nullptr, "cities[1] \"East\": field \"tillStart\": missing"},
        BrokenCase{"StartTooNearACrossing", "/cities/1/tillStart/along", 5, "cities[1] \"East\": field \"tillStart.along\""},
        BrokenCase{"StartOffTheGrid", "/cities/0/vehicleStart/corner", {2, 2}, "field \"vehicleStart.heading\": no street"},
        BrokenCase{"SiteOutsideTheGrid", "/cities/0/pickups/0/block", {5, 0},
                   "cities[0] \"West\": pickups[0]: field \"block\": [5, 0] is outside the grid"},
        BrokenCase{"TwoSitesInOneBlock", "/cities/0/dropoffs/0/block", {0, 0},
                   "cities[0] \"West\": dropoffs[0]: field \"block\": block [0, 0] is already taken by pickups[0]"},
        BrokenCase{"UnknownJobKind", "/cities/0/pickups/0/kinds", {"Boat"}, "pickups[0]: field \"kinds\": \"Boat\""},
        BrokenCase{"BadGate", "/cities/0/pickups/0/gate", "up", "pickups[0]: field \"gate\""},
        BrokenCase{"BadColour", "/cities/0/palette/0", "red", "cities[0] \"West\": field \"palette[0]\""},
        BrokenCase{"IndexOutOfPlace", "/cities/1/index", 5, "cities[1] \"East\": field \"index\": is 5"},
        BrokenCase{"MotorwayToNowhere", "/motorways/0/to", "Nowhere",
                   "motorways[0] \"West-East\": field \"to\": no city is named \"Nowhere\""},
        BrokenCase{"MotorwayToItself", "/motorways/0/to", "West", "motorways[0] \"West-East\": field \"to\""},
        BrokenCase{"RouteOverAnUnknownMotorway", "/routes/0/motorways", {"Nope"},
                   "routes[0]: field \"motorways[0]\": no motorway is named \"Nope\""},
        BrokenCase{"NoRoutes", "/routes", json::array(), "top level: field \"routes\": expected at least 1"}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.name); });

TEST(WorldLoader, TextThatIsNotJsonOrAMissingFileIsRefused) {
  // The text breaks off inside the list, and the JSON library's own parse error must not reach the
  // caller in its place.
  EXPECT_THROW(ParseWorldDefinition("{\"cities\": [", "world.json"), WorldFileError);
  try {
    LoadWorldDefinition("/nonexistent/world.json");
    FAIL();
  } catch (const WorldFileError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/world.json: cannot be read");
  }
}

// A file that reads well but makes a faulty world is refused at load too.
TEST(WorldLoader, LoadWorldRefusesAWorldThatFailsItsChecks) {
  json doc = SmallWorld();
  // With no motorways the route is still a well-formed list, but nothing leads from West to East.
  doc["routes"][0]["motorways"] = json::array();
  auto path = std::filesystem::temp_directory_path() / "longhaul-world-check-test.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadWorld opens it.
  std::ofstream(path) << doc.dump();
  try {
    LoadWorld(path.string());
    FAIL() << "accepted";
  } catch (const WorldFileError& e) {
    EXPECT_EQ(std::string(e.what()), path.string() + ": routes[0]: field \"motorways\": they do not join West and East");
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace world

// Each case breaks one rule the screens rely on in the small valid fixture.
#include <gtest/gtest.h>

#include "catalogue_fixture.h"

namespace data {
namespace {

using nlohmann::json;
using test::MinimalCatalogue;
using test::Parse;

// Builds a whole city entry, so a case can replace both slot lists at once and keep the name
// intact.
json Slots(const char* city, std::vector<int> till, std::vector<int> vehicle) {
  return {{"CityName", city}, {"TillMissiionIndexs", till}, {"VehicleMissiionIndexs", vehicle}};
}

// The baseline for the cases below: a refusal there can be put down to the spoiled part only
// because the untouched fixture is accepted here.
TEST(CatalogueCheck, TheFixtureKeepsEveryRule) {
  auto parsed = Parse(MinimalCatalogue());
  EXPECT_NE(parsed.resource, nullptr) << parsed.error;
}

// Runs a table of cases. Each spoils its own copy of the fixture and must get no resource back,
// plus an error that names the place.
TEST(CatalogueCheck, RefusesEachBrokenRuleNamingEntryAndField) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    // Matched as a substring, so a case may give only the telling part of the message.
    const char* expected;
  };
  const Case cases[] = {
      {"truck id off its position", [](json& c) { c["trucks"][1]["id"] = 7; },
       "trucks[1] (\"Test Truck 1\"), field id: is 7, must equal its position 1"},
      {"too many trucks",
       [](json& c) {
         // The fixture has three trucks; ten copies bring it to 13. Each copy gets an id equal to
         // its position, otherwise the id rule could refuse the catalogue first.
         for (int i = 3; i < 13; ++i) {
           json t = c["trucks"][0];
           t["id"] = i;
           c["trucks"].push_back(t);
         }
       },
       "trucks: holds 13 trucks; the garage needs 2 to 12"},
      {"driver id off its position", [](json& c) { c["Drivers"][2]["Id"] = 0; },
       "Drivers[2] (\"Driver 2\"), field Id: is 0, must equal its position 2"},
      {"drivers not filling pages", [](json& c) { c["Drivers"].erase(4); }, "Drivers: holds 4 drivers"},
      {"more drivers than one digit",
       [](json& c) {
         // Eight more on top of the fixture's five make 13, which is one driver plus three whole
         // pages of four. The page rule is thus met and only the upper limit is broken.
         for (int i = 5; i < 13; ++i) {
           json d = c["Drivers"][0];
           d["Id"] = i;
           c["Drivers"].push_back(d);
         }
       },
       "Drivers: holds 13 drivers; at most 10"},
      {"player picture without a driver",
       [](json& c) {
         // The fixture's two pictures grow to six, one more than its five drivers.
         for (int i = 2; i < 6; ++i) c["UserSprites"].push_back("portrait/" + std::to_string(i));
       },
       "UserSprites: holds 6 pictures but there are 5 drivers"},
      {"too few colours", [](json& c) { c["Colors"].erase(c["Colors"].begin() + 11, c["Colors"].end()); },
       "Colors: holds 11 colours"},
      {"one company picture", [](json& c) { c["CompanySprites"].erase(1); }, "CompanySprites: needs at least 2"},
      {"jobs not filling pages", [](json& c) { c["Missions"].erase(3); },
       "Missions: holds 3 jobs; the job board needs whole pages of 4"},
      {"start city without slots", [](json& c) { c["Missions"][0]["StartCityIndex"] = 2; },
       "Missions[0] (\"North Run\"), field StartCityIndex: is 2, but TakeTrailers has entries 0 to 1"},
      {"city index and name disagree", [](json& c) { c["Missions"][0]["FinishCityName"] = "Gamma"; },
       "Missions[0] (\"North Run\"), field FinishCityIndex: points at PutTrailers[1] (\"Beta\"), not at \"Gamma\""},
      {"empty slot list for the job's kind", [](json& c) { c["PutTrailers"][0] = Slots("Alpha", {1}, {}); },
       "PutTrailers[0] (\"Alpha\"), field VehicleMissiionIndexs: must not be empty: Missions[3] (\"Car Run\")"},
      {"negative site number", [](json& c) { c["TakeTrailers"][1] = Slots("Beta", {0, -1}, {1}); },
       "TakeTrailers[1] (\"Beta\"), field TillMissiionIndexs: site numbers must not be negative"},
      {"painted job without paints", [](json& c) { c["Missions"][0]["MaterialIndexs"] = json::array(); },
       "Missions[0] (\"North Run\"), field MaterialIndexs: must list at least one paint"},
      {"paint beyond one model's list", [](json& c) { c["OilTankMaterials"].push_back(c["OilTankMaterials"][0]);
                                                       // Index 1 now exists among the OilTankMaterials but
                                                       // not among the OilTankerMaterials. The job must
                                                       // still be refused, so fitting the paint list of one
                                                       // oil model is not enough.
                                                       c["Missions"][1]["MaterialIndexs"] = {1}; },
       "Missions[1] (\"Oil Run\"), field MaterialIndexs: holds 1, but trailer \"Tanker\" paints from "
       "OilTankerMaterials with entries 0 to 0"},
      {"empty trailer list", [](json& c) { c["FreezinTrailers"] = json::array(); },
       "FreezinTrailers: must hold at least one trailer model"},
      {"painted kind with an unpainted model", [](json& c) { c["NullTrailers"][0]["paint"] = "None"; },
       "NullTrailers[0] (\"Box\"), field paint: this kind is painted for its cargo"},
      {"empty paint list", [](json& c) { c["FreezinaMaterials"] = json::array(); },
       "FreezinaMaterials: must not be empty: FreezinTrailers[0] (\"Reefer\") takes its paint from it"},
      {"model without a guard", [](json& c) { c["trucks"][0]["truck"]["guards"] = 0; },
       "trucks[0] (\"Test Truck 0\"), field truck.guards: every model carries at least one guard part"},
      {"prize truck missing", [](json& c) { c["trucks"].erase(2); }, "the daily calendar's Day 7 prize needs truck 2"},
      {"prize roof horn missing", [](json& c) { c["trucks"][2]["truck"]["hornRofs"] = 6; },
       "trucks[2] (\"Test Truck 2\"), field truck.hornRofs: the daily calendar's Day 8 prize needs roof horn 6"},
      {"prize paint picture missing", [](json& c) { c["truckSprites"].erase(30); },
       "truckSprites: the daily calendar's Day 8 prize needs paint picture 30"},
      {"prize wheel missing", [](json& c) { c["wheelMaterials"].erase(6); },
       "wheelMaterials: the daily calendar's Day 7 prize needs wheel look 6"},
      {"same start and finish", [](json& c) {
         // The index and the name change together; with the index alone, the check that they agree
         // could refuse the job instead.
         c["Missions"][0]["FinishCityIndex"] = 0;
         c["Missions"][0]["FinishCityName"] = "Alpha";
       },
       "field FinishCityIndex: must differ from StartCityIndex"},
      {"zero time", [](json& c) { c["Missions"][2]["Time"] = 0; }, "Missions[2] (\"Timber Run\"), field Time"},
      {"level zero", [](json& c) { c["Missions"][2]["Level"] = 0; }, "field Level: must be at least 1"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one fault from leaking into the next.
    json catalogue = MinimalCatalogue();
    c.spoil(catalogue);
    // Parse writes the spoiled JSON back to text and loads that, so the case also passes through
    // the reading of the text.
    auto parsed = Parse(catalogue);
    EXPECT_EQ(parsed.resource, nullptr) << c.what;
    // Parse gives catalogue.json as the source name, and the message must carry it.
    EXPECT_NE(parsed.error.find(std::string("catalogue.json: ")), std::string::npos) << c.what;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.what << ": " << parsed.error;
  }
}

// Whether the paint rules apply depends on the job's trailer type. An empty list or the index 99
// would be refused for a painted kind, but both pass for timber and vehicles.
TEST(CatalogueCheck, UnpaintedKindsNeedNoPaints) {
  json catalogue = MinimalCatalogue();
  catalogue["Missions"][2]["MaterialIndexs"] = json::array();  // timber
  catalogue["Missions"][3]["MaterialIndexs"] = {99};            // vehicles: never read
  auto parsed = Parse(catalogue);
  EXPECT_NE(parsed.resource, nullptr) << parsed.error;
}

}  // namespace
}  // namespace data

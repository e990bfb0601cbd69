/*
 * Checks that catalogue and tutorial text turn into the right records, and that faulty input gives
 * a null result with a message saying where the fault lies. Reading from disk is exercised through
 * the fixture files, while faults in single catalogue entries are made by spoiling a JSON copy in
 * memory and handing it to Parse. The loaders return their error text through a parameter, so a
 * test reads it after the call that returned null.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "data/catalogue_loader.h"

namespace data {
namespace {

using nlohmann::json;
using test::FixturePath;
using test::MinimalCatalogue;
using test::Parse;

// Compares sampled entries with the values in minimal.json, and checks by pointer where two
// records must share one picture object.
TEST(CatalogueLoader, ReadsEveryFieldOfTheFixture) {
  PictureLibrary pictures;
  std::string error;
  auto r = LoadGameResource(FixturePath("minimal.json"), pictures, error);
  ASSERT_NE(r, nullptr) << error;

  ASSERT_EQ(r->Missions.size(), 4u);
  const Mission& oil = r->Missions[1];
  EXPECT_EQ(oil.MissionName, "Oil Run");
  EXPECT_EQ(oil.StartCityName, "Beta");
  EXPECT_EQ(oil.StartCityIndex, 1);
  EXPECT_EQ(oil.FinishCityName, "Alpha");
  EXPECT_EQ(oil.FinishCityIndex, 0);
  EXPECT_EQ(oil.Time, 10);
  EXPECT_EQ(oil.Money, 1500);
  EXPECT_EQ(oil.Level, 2);
  EXPECT_EQ(oil.Xp, 120);
  EXPECT_EQ(oil.MissionType, MyEnums::MissionType::Till);
  EXPECT_EQ(oil.TrailerType, MyEnums::TrailerType::Oil);
  // The list sits behind a pointer, and the repeated 0 is kept: duplicates are not merged.
  EXPECT_EQ(*oil.MaterialIndexs, (std::vector<int32_t>{0, 0}));
  ASSERT_NE(oil.Sprite, nullptr);
  EXPECT_EQ(oil.Sprite->name, "cargo/timber");
  EXPECT_EQ(r->Missions[3].MissionType, MyEnums::MissionType::Vehicle);
  EXPECT_EQ(r->Missions[3].TrailerType, MyEnums::TrailerType::HeavyVehicle);
  // Jobs with the same cargo share one picture.
  EXPECT_EQ(r->Missions[0].Sprite.get(), r->Missions[2].Sprite.get());

  const Truck& t = r->trucks[2];
  EXPECT_EQ(t.id, 2);
  EXPECT_EQ(t.truckName, "Test Truck 2");
  EXPECT_EQ(t.truckPower, 500);
  EXPECT_EQ(t.truckTroq, 1900);
  EXPECT_EQ(t.fuelTank, 500);
  EXPECT_EQ(t.Money, 30000);
  EXPECT_EQ(t.truck.cab, CabStyle::Sleeper);
  EXPECT_EQ(t.truck.guards, 6);
  EXPECT_EQ(t.truck.hornRofs, 7);
  ASSERT_NE(t.truckSprite, nullptr);
  EXPECT_EQ(t.truckSprite->name, "truck/2");

  const Driver& d = r->Drivers[3];
  EXPECT_EQ(d.Id, 3);
  EXPECT_EQ(d.Name, "Driver 3");
  EXPECT_EQ(d.Age, "33");
  EXPECT_EQ(d.Money, 4000);
  EXPECT_EQ(d.Commmission, 103);
  EXPECT_EQ(d.Fast, 8);
  // A driver's portrait is the same picture a player may choose.
  EXPECT_EQ(r->Drivers[1].Sprite.get(), r->UserSprites[1].get());

  EXPECT_EQ(r->PutTrailers[1].CityName, "Beta");
  EXPECT_EQ(r->PutTrailers[1].TillMissiionIndexs, (std::vector<int32_t>{0}));
  EXPECT_EQ(r->PutTrailers[1].VehicleMissiionIndexs, (std::vector<int32_t>{3}));
  // Models are grouped by trailer type, and each names its own paint list, which MaterialsOf then
  // looks up.
  EXPECT_EQ(r->TrailersOf(MyEnums::TrailerType::Oil)[1].paint, TrailerPaint::OilTanker);
  EXPECT_EQ(r->MaterialsOf(TrailerPaint::OilTank)[0].name, "Steel");
  EXPECT_NE(r->ContainerMaterials[0].texture, nullptr);
  EXPECT_EQ(r->wheelMaterials[6].back.name, "W6 Rear");
  // Colours are written #RRGGBB, so this one is #0DF264: 0D is 13, F2 is 242 and 64 is 100.
  EXPECT_EQ(r->Colors[1], engine::Color::Rgb(13, 242, 100));
  // With 31 pictures the indices run from 0 to 30, and picture 30 is one that the daily calendar's
  // prizes need.
  EXPECT_EQ(r->truckSprites.size(), 31u);
}

// The same error string serves both loads, so the second check passes only if the later failure
// writes its own message.
TEST(CatalogueLoader, FileFaultsNameTheFileAndWhere) {
  PictureLibrary pictures;
  std::string error;
  EXPECT_EQ(LoadGameResource(FixturePath("no_such_file.json"), pictures, error), nullptr);
  EXPECT_NE(error.find("no_such_file.json: cannot be read"), std::string::npos) << error;

  EXPECT_EQ(LoadGameResource(FixturePath("truncated.json"), pictures, error), nullptr);
  EXPECT_NE(error.find("truncated.json: not valid JSON near line "), std::string::npos) << error;
}

// Each case spoils one value or key, and the message must lead to it by table, position, entry
// name and field, as far as these apply.
TEST(CatalogueLoader, EntryFaultsNameTheEntryAndTheField) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* expected;
  };
  // 9.5 and 5000000000 are both valid JSON numbers, but the first has a fraction and the second
  // exceeds 2147483647, the largest signed 32-bit integer. They must be refused, not rounded or
  // wrapped. For a nested record the path runs from the outer field to the inner one.
  const Case cases[] = {
      {"misspelt field", [](json& c) { c["Missions"][2]["Monye"] = 5; },
       "catalogue.json: Missions[2] (\"Timber Run\"), field Monye: not a field of this entry"},
      {"missing field", [](json& c) { c["Drivers"][1].erase("Commmission"); },
       "Drivers[1] (\"Driver 1\"), field Commmission: missing"},
      {"text for a number", [](json& c) { c["trucks"][0]["Money"] = "lots"; },
       "trucks[0] (\"Test Truck 0\"), field Money: must be a whole number"},
      {"fraction for a whole number", [](json& c) { c["Missions"][0]["Time"] = 9.5; },
       "Missions[0] (\"North Run\"), field Time: must be a whole number"},
      {"number beyond 32 bits", [](json& c) { c["Missions"][0]["Money"] = 5000000000LL; },
       "field Money: is out of the 32-bit range"},
      {"unknown trailer type", [](json& c) { c["Missions"][1]["TrailerType"] = "Milk"; },
       "Missions[1] (\"Oil Run\"), field TrailerType: 'Milk' is not one of Null, Container"},
      {"unknown picture", [](json& c) { c["Missions"][0]["Sprite"] = "cargo/gold"; },
       "Missions[0] (\"North Run\"), field Sprite: no picture is called 'cargo/gold'"},
      {"picture number missing", [](json& c) { c["UserSprites"][1] = "portrait/"; }, "UserSprites[1]: picture"},
      {"bad colour", [](json& c) { c["Colors"][3] = "red"; }, "Colors[3]: must be a colour written #RRGGBB"},
      {"nested record", [](json& c) { c["trucks"][1]["truck"]["guards"] = "two"; },
       "trucks[1] (\"Test Truck 1\"), field truck, field guards: must be a whole number"},
      {"missing table", [](json& c) { c.erase("PutTrailers"); }, "catalogue.json: PutTrailers: missing"},
      {"unknown table", [](json& c) { c["Boats"] = json::array(); }, "Boats: not a table of the catalogue"},
  };
  for (const Case& c : cases) {
    json catalogue = MinimalCatalogue();
    c.spoil(catalogue);
    auto parsed = Parse(catalogue);
    EXPECT_EQ(parsed.resource, nullptr) << c.what;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.what << ": " << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << c.what << ": one line";
  }
}

// Loads a complete tutorial, then one with a step missing, then one with a step of the wrong type.
TEST(TutorialLoader, ReadsEveryStageAndNamesAMissingStep) {
  std::string error;
  auto l = LoadLearningResource(FixturePath("tutorial.json"), error);
  ASSERT_NE(l, nullptr) << error;
  EXPECT_FALSE(l->homeText.skill.empty());
  // Two different texts show that skill was not filled from its neighbour.
  EXPECT_NE(l->homeText.skill, l->homeText.setting);
  EXPECT_FALSE(l->gamePlayStartText.righLight.empty());
  EXPECT_FALSE(l->gamePlayFinishText.deliverySkipButton.empty());

  EXPECT_EQ(LoadLearningResource(FixturePath("tutorial_missing_step.json"), error), nullptr);
  EXPECT_NE(error.find("tutorial_missing_step.json: gamePlayStartText, field horn: missing"), std::string::npos)
      << error;

  // The other steps are absent here too, yet the fault reported is the number 3 in the first step,
  // so that step is checked before the absent ones stop the load.
  EXPECT_EQ(ParseLearningResource(R"({"homeText": {"start": 3}})", "t.json", error), nullptr);
  EXPECT_NE(error.find("t.json: homeText, field start: must be a text"), std::string::npos) << error;
}

}  // namespace
}  // namespace data

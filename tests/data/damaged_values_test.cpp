// A store file holding values the game never writes: each reads as its
// default, is logged once, and leaves every other value alone.
#include <functional>
#include <limits>

#include "data_fixture.h"

namespace data::test {
namespace {

TEST_F(PoolTest, DamagedStoredValuesReadAsTheirDefaultsAndLeaveTheRestAlone) {
  {
    // The store handle is released at the end of this block, before Launch reads the same values.
    auto store = OpenStore();
    store->SetText("SelectGuardIds", "1-1-1-1-1-1-1-1-1-1-1-1-");
    // One bad entry costs only its own slot: the q in third place becomes 0 and the other eleven
    // stay.
    store->SetText("SelectHornRofIds", "2-2-q-2-2-2-2-2-2-2-2-2-");
    store->SetText("SelectWheelIds", "3-3-3-");
    // A colour slot defaults to its own position, so the x at position 2 becomes 2, and the
    // missing slots 4 to 11 are filled with 4 to 11.
    store->SetText("SelectColorIds", "0-1-x-3-");
    store->SetText("SelectPaintIds", "1-0-1-0-1-0-1-0-1-0-1-0-");
    // Owned trucks are a plain list of ids without a slot per truck, so the unreadable y is
    // dropped and not replaced, leaving 0 and 5.
    store->SetText("BuyTruckIds", "0-y-5-");
    // One digit per hired driver, with no separator: the a is skipped, leaving drivers 2 and 7.
    store->SetText("Drivers", "2a7");
    store->SetText("StartTime", "yesterday");
    store->SetText("Job", "perhaps");
    store->SetText("LearingMain", "maybe");
    store->SetText("LearingStart", "True");
    store->SetFloat("Money", 50.0f);
    store->SetText("Plate", "AB 1");
    store->SetInt("Level", 3);
    store->SetInt("WorkDriver", 2);
    store->SetInt("JobTime", 30);
  }
  DataPool& pool = Launch();
  const TruckData& t = pool.TruckData();
  EXPECT_EQ(t.GuardValue(), "1-1-1-1-1-1-1-1-1-1-1-1-");
  EXPECT_EQ(t.HornRofValue(), "2-2-0-2-2-2-2-2-2-2-2-2-");
  EXPECT_EQ(t.WheelValue(), "3-3-3-0-0-0-0-0-0-0-0-0-");
  EXPECT_EQ(t.ColorValue(), "0-1-2-3-4-5-6-7-8-9-10-11-");
  EXPECT_EQ(t.PictureValue(), "1-0-1-0-1-0-1-0-1-0-1-0-");
  // The per-truck records must agree with the repaired lists, not with the stored text.
  EXPECT_EQ(t.selectModifieds[2].HornRof(), 0);
  EXPECT_EQ(t.selectModifieds[11].Wheel(), 0);
  EXPECT_EQ(t.selectModifieds[11].Color(), 11);
  EXPECT_EQ(t.buyTruckIds, (std::vector<int32_t>{0, 5}));
  EXPECT_EQ(t.BuyTruckValue(), "0-5-");

  const Drivers& d = pool.Drivers();
  EXPECT_EQ(d.DriverIndexs, (std::vector<int32_t>{2, 7}));
  EXPECT_EQ(d.Values(), "27");
  EXPECT_FALSE(d.driverMission.Job());
  EXPECT_EQ(d.driverMission.StartTime(), kZeroDateTime);
  EXPECT_EQ(d.driverMission.JobTime(), 30);
  EXPECT_EQ(d.driverMission.WorkDriverId(), 2);

  EXPECT_FALSE(pool.SaveData().LearingMain());
  EXPECT_TRUE(pool.SaveData().LearingStart());
  EXPECT_EQ(pool.SaveData().Money(), 50.0f);
  EXPECT_EQ(t.Plate(), "AB 1");
  EXPECT_EQ(pool.Profil().Level(), 3);

  // The quotes keep short keys apart: a bare Job would also match a line about JobTime.
  for (const char* key : {"SelectHornRofIds", "SelectWheelIds", "SelectColorIds", "BuyTruckIds", "'Drivers'",
                          "StartTime", "'Job'", "LearingMain"})
    EXPECT_EQ(LogLines(key).size(), 1u) << key;
  for (const char* key : {"SelectGuardIds", "SelectPaintIds", "LearingStart", "Money", "Plate"})
    EXPECT_EQ(LogLines(key).size(), 0u) << key;

  // The repaired lists are stored; the hired drivers are repaired in the
  // store by the next hire or dismissal.
  auto after = OpenStore();
  EXPECT_EQ(after->GetText("SelectColorIds"), "0-1-2-3-4-5-6-7-8-9-10-11-");
  EXPECT_EQ(after->GetText("SelectWheelIds"), "3-3-3-0-0-0-0-0-0-0-0-0-");
  EXPECT_EQ(after->GetText("Drivers"), "2a7");
  after.reset();
  // Values() holds the repaired 27, so storing it with the new 4 also removes the bad letter.
  pool.Drivers().SetValues(pool.Drivers().Values() + "4");
  EXPECT_EQ(OpenStore()->GetText("Drivers"), "274");
}

// Dropping unreadable ids would leave no truck here, so the list falls back to truck 0, and that
// is written back to the store.
TEST_F(PoolTest, AnOwnedTruckListWithNoNumberAtAllFallsBackToTheFirstTruck) {
  OpenStore()->SetText("BuyTruckIds", "x-");
  const TruckData& t = Launch().TruckData();
  EXPECT_EQ(t.buyTruckIds, std::vector<int32_t>{0});
  EXPECT_EQ(OpenStore()->GetText("BuyTruckIds"), "0-");
}

// Values of the right type but out of their range: each reads as the value
// a missing key gives, and one line names the key.
TEST_F(PoolTest, OutOfRangeStoredValuesReadAsTheirDefaults) {
  struct Case {
    const char* key;
    // Holds an integer, a float or a text, so a case can store its value in the type the key uses
    // and have only the range wrong.
    engine::store::PrefValue stored;
    std::function<bool(DataPool&)> readsAsDefault;
  };
  // What replaces a bad value depends on the key. Lists of owned trucks and hired drivers lose
  // just the bad id, so 0-99-3- reads as 0-3-, while lists with a slot per truck reset that slot.
  // Level and Sound go back to 1. Money of 3e9 is cut to 2147483520, the largest float below 2^31,
  // whereas infinity becomes 0.
  const Case cases[] = {
      {"UserSpriteIndex", int32_t(9999), [](DataPool& p) { return p.Profil().UserSpriteIndex() == 0; }},
      {"CompanySpriteIndex", int32_t(-3), [](DataPool& p) { return p.Profil().CompanySpriteIndex() == 0; }},
      {"TruckId", int32_t(99), [](DataPool& p) { return p.TruckData().SelectTrukId() == 0; }},
      {"TruckId", int32_t(-1), [](DataPool& p) { return p.TruckData().SelectTrukId() == 0; }},
      {"BuyTruckIds", std::string("0-99-3-"), [](DataPool& p) { return p.TruckData().BuyTruckValue() == "0-3-"; }},
      {"SelectGuardIds", std::string("0-99-0-0-0-0-0-0-0-0-0-1-"),
       [](DataPool& p) {
         return p.TruckData().GuardValue() == "0-0-0-0-0-0-0-0-0-0-0-1-" && p.TruckData().selectModifieds[1].Guard() == 0;
       }},
      {"SelectColorIds", std::string("0-1-2-3-4-5-6-7-8-9-10-500-"),
       [](DataPool& p) { return p.TruckData().colorList[11] == 11; }},
      {"SelectWheelIds", std::string("8-0-0-0-0-0-0-0-0-0-0-0-"),
       [](DataPool& p) { return p.TruckData().wheelList[0] == 0; }},
      {"Drivers", std::string("9876543210"), [](DataPool& p) { return p.Drivers().Values() == "876543210"; }},
      {"WorkDriver", int32_t(99), [](DataPool& p) { return p.Drivers().driverMission.WorkDriverId() == 0; }},
      {"MissionMoney", int32_t(-2147483647 - 1), [](DataPool& p) { return p.Drivers().driverMission.MissionMoney() == 0; }},
      {"JobTime", int32_t(-5), [](DataPool& p) { return p.Drivers().driverMission.JobTime() == 0; }},
      {"Money", std::numeric_limits<float>::infinity(), [](DataPool& p) { return p.SaveData().Money() == 0; }},
      {"Money", 3e9f, [](DataPool& p) { return p.SaveData().Money() == 2147483520.0f; }},
      {"Xp", -std::numeric_limits<float>::infinity(), [](DataPool& p) { return p.Profil().Xp() == 0; }},
      {"Level", int32_t(-2), [](DataPool& p) { return p.Profil().Level() == 1; }},
      {"Sound", 99.0f, [](DataPool& p) { return p.SaveData().Sound() == 1.0f; }},
      {"Sound", -5.0f, [](DataPool& p) { return p.SaveData().Sound() == 1.0f; }},
      {"Control", int32_t(77), [](DataPool& p) { return p.SaveData().Control() == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case starts from an empty directory, so values left by an earlier case cannot hide or
    // add a log line.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
      auto store = OpenStore();
      // A store with fitted guards is not a fresh install, whose lists all start from their defaults.
      store->SetText("SelectGuardIds", "0-0-0-0-0-0-0-0-0-0-0-0-");
      // Written after the guard list, so the SelectGuardIds case replaces that valid list.
      store->Set(c.key, c.stored);
    }
    engine::Log::Clear();
    DataPool& pool = Launch();
    EXPECT_TRUE(c.readsAsDefault(pool));
    EXPECT_EQ(LogLines(std::string("'") + c.key + "'").size(), 1u);
    // What was read is what the next launch reads, without another line.
    engine::Log::Clear();
    // A second launch reads the store again. It stays silent only if the first one wrote the
    // replacement back; otherwise the bad value would be logged again.
    EXPECT_TRUE(c.readsAsDefault(Launch()));
    EXPECT_TRUE(LogLines(c.key).empty()) << "the default was stored";
  }
}

}  // namespace
}  // namespace data::test


// A store file holding values the game never writes: each reads as its
// default, is logged once, and leaves every other value alone.
#include "data_fixture.h"

namespace data::test {
namespace {

TEST_F(PoolTest, DamagedStoredValuesReadAsTheirDefaultsAndLeaveTheRestAlone) {
  {
    auto store = OpenStore();
    store->SetText("SelectGuardIds", "1-1-1-1-1-1-1-1-1-1-1-1-");
    store->SetText("SelectHornRofIds", "2-2-q-2-2-2-2-2-2-2-2-2-");
    store->SetText("SelectWheelIds", "3-3-3-");
    store->SetText("SelectColorIds", "0-1-x-3-");
    store->SetText("SelectPaintIds", "1-0-1-0-1-0-1-0-1-0-1-0-");
    store->SetText("BuyTruckIds", "0-y-5-");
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
  pool.Drivers().SetValues(pool.Drivers().Values() + "4");
  EXPECT_EQ(OpenStore()->GetText("Drivers"), "274");
}

TEST_F(PoolTest, AnOwnedTruckListWithNoNumberAtAllFallsBackToTheFirstTruck) {
  OpenStore()->SetText("BuyTruckIds", "x-");
  const TruckData& t = Launch().TruckData();
  EXPECT_EQ(t.buyTruckIds, std::vector<int32_t>{0});
  EXPECT_EQ(OpenStore()->GetText("BuyTruckIds"), "0-");
}

}  // namespace
}  // namespace data::test

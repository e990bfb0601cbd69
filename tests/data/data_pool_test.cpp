/*
 * Pins down how the pool comes into being: what it writes to an empty store, what its records read
 * when nothing is stored, and which key texts it uses. The store must be given before the first
 * Instance call, which loads the records and writes missing defaults; later calls return the same
 * object. Only Reset ends that object, and unsaved flags go with it.
 */
#include "data/daily_pref_key.h"
#include "data_fixture.h"
#include "engine/store/memory_pref_store.h"

namespace data::test {
namespace {

using engine::store::PrefValue;

TEST_F(PoolTest, AFreshInstallWritesTheDefaultsOfSoundAndTheTruckListsAndNothingElse) {
  auto store = std::make_shared<engine::store::MemoryPrefStore>();
  DataPool::UseStore(store);
  DataPool& pool = DataPool::Instance();

  // The whole map is compared, so a default written under an extra key fails too. Money, Control
  // and the profile fields read as defaults without being stored.
  const std::map<std::string, PrefValue, std::less<>> expected = {
      {"Sound", PrefValue{1.0f}},
      {"SelectGuardIds", PrefValue{std::string("0-0-0-0-0-0-0-0-0-0-0-0-")}},
      {"SelectHornRofIds", PrefValue{std::string("0-0-0-0-0-0-0-0-0-0-0-0-")}},
      {"SelectWheelIds", PrefValue{std::string("0-0-0-0-0-0-0-0-0-0-0-0-")}},
      {"SelectColorIds", PrefValue{std::string("0-1-2-3-4-5-6-7-8-9-10-11-")}},
      {"SelectPaintIds", PrefValue{std::string("0-0-0-0-0-0-0-0-0-0-0-0-")}},
      {"BuyTruckIds", PrefValue{std::string("0-")}},
  };
  EXPECT_EQ(store->Values(), expected);
  // Seven writes for seven keys means that no key is written twice during the build.
  EXPECT_EQ(store->Writes(), 7);

  EXPECT_EQ(pool.SaveData().Money(), 0.0f);
  EXPECT_EQ(pool.SaveData().Sound(), 1.0f);
  EXPECT_EQ(pool.SaveData().Control(), 0);
  EXPECT_FALSE(pool.SaveData().LearingMain() || pool.SaveData().LearingStart() || pool.SaveData().LearingMid() ||
               pool.SaveData().LearingFinish());
  EXPECT_EQ(vehicle::DefaultControlModeRecorder().GetMobileControlMode(), vehicle::MobileControlMode::TouchScreen);
  // The fixture reset the recorder, so this one set comes from loading the missing Control as 0.
  EXPECT_EQ(vehicle::DefaultControlModeRecorder().Sets(), 1);

  const Profil& p = pool.Profil();
  EXPECT_EQ(p.SaveData(), 0);
  EXPECT_EQ(p.UserName(), "");
  EXPECT_EQ(p.CompanyName(), "");
  EXPECT_EQ(p.UserSpriteIndex(), 0);
  EXPECT_EQ(p.CompanySpriteIndex(), 0);
  // Level and TruckNumber count from 1, so an absent value reads as 1 where the other numbers read
  // as 0.
  EXPECT_EQ(p.Level(), 1);
  EXPECT_EQ(p.Xp(), 0.0f);
  EXPECT_EQ(p.Driver(), 0);
  EXPECT_EQ(p.TruckNumber(), 1);

  const TruckData& t = pool.TruckData();
  EXPECT_EQ(t.SelectTrukId(), 0);
  EXPECT_EQ(t.Plate(), "");
  EXPECT_EQ(t.buyTruckIds, std::vector<int32_t>{0});
  ASSERT_EQ(t.selectModifieds.size(), 12u);
  // The default colour of a truck is its own index, unlike the other parts, which start at 0.
  EXPECT_EQ(t.selectModifieds[11].Color(), 11);

  EXPECT_TRUE(pool.Drivers().DriverIndexs.empty());
  EXPECT_FALSE(pool.Drivers().driverMission.Job());
  EXPECT_EQ(pool.Drivers().driverMission.StartTime(), kZeroDateTime);

  EXPECT_EQ(pool.Mission(), nullptr);
  EXPECT_FALSE(pool.rewardMission || pool.gameOverShowRestartAds || pool.homeAds);
}

TEST_F(PoolTest, IsBuiltOnceAndItsStoreCannotBeSwappedAfterwards) {
  auto store = std::make_shared<engine::store::MemoryPrefStore>();
  DataPool::UseStore(store);
  DataPool& first = DataPool::Instance();
  first.homeAds = true;
  EXPECT_EQ(&DataPool::Instance(), &first);
  EXPECT_EQ(&first.Store(), store.get());
  // Swapping would leave loaded records that do not match the new store, so the call throws
  // instead of being ignored.
  EXPECT_THROW(DataPool::UseStore(std::make_shared<engine::store::MemoryPrefStore>()), std::logic_error);
  EXPECT_EQ(store->Writes(), 7) << "a second access reads nothing and writes nothing";

  DataPool::Reset();
  EXPECT_FALSE(DataPool::IsBuilt());
  // homeAds was set to true before the Reset, so false here shows that the rebuilt pool did not
  // carry it over.
  EXPECT_FALSE(DataPool::Instance().homeAds) << "the flags are not stored";
}

// Saved games are found by these exact texts. Changing one makes existing values read as missing,
// even where the text differs from its member name, as TruckId does for SelectTruckId.
TEST_F(PoolTest, TheKeyTextsAreTheStoredFormat) {
  PrefKey k;
  EXPECT_EQ(k.SelectTruckId, "TruckId");
  EXPECT_EQ(k.BuyTruckIds, "BuyTruckIds");
  EXPECT_EQ(k.SelectPaintIds, "SelectPaintIds");
  EXPECT_EQ(k.WorkDriver, "WorkDriver");
  EXPECT_EQ(k.BuyHornRofIndexs, "BuyHornRofIndexs");
  // The leading :: selects the global type from the daily header. Its texts mix upper and lower
  // first letters, and that casing is part of the format.
  EXPECT_EQ(::PrefKey::saveDay, "SaveDay");
  EXPECT_EQ(::PrefKey::dailyDay, "DailyDay");
  EXPECT_EQ(::PrefKey::dailyState, "dailyState");
  EXPECT_EQ(::PrefKey::dailyRestart, "dailyRestart");
  EXPECT_EQ(::PrefKey::endDay, "endDay");
}

}  // namespace
}  // namespace data::test

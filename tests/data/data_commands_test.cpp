/*
 * Runs the pref and pool console commands over an in-memory store and checks their JSON answers.
 * The fixture hands the store to the pool before anything builds it, so a test can still seed keys
 * first; the first command or Instance call then builds the pool. Changes made through the pool's
 * records show up in later answers, as stored values from pref and as live fields from pool.
 */
#include "data/data_commands.h"
#include "data_fixture.h"
#include "engine/store/memory_pref_store.h"

namespace data::test {
namespace {

class DataCommands : public PoolTest {
 protected:
  void SetUp() override {
    // The base drops any earlier pool first, because UseStore throws once a pool is built.
    PoolTest::SetUp();
    store = std::make_shared<engine::store::MemoryPrefStore>();
    DataPool::UseStore(store);
    RegisterDataCommands(console);
  }
  nlohmann::json Run(const std::string& line) { return console.Execute(line); }

  std::shared_ptr<engine::store::MemoryPrefStore> store;
  engine::Console console;
};

TEST_F(DataCommands, PrefAnswersTheKindAndTheStoredValueAfterBuildingThePool) {
  store->SetInt("Control", 2);
  store->SetText("UserName", "ANNA");
  // Sound was not seeded: the 1.0 is the default that building the pool writes.
  EXPECT_EQ(Run("pref Sound"), (nlohmann::json{{"ok", true}, {"key", "Sound"}, {"kind", "float"}, {"value", 1.0}}));
  EXPECT_EQ(Run("pref Control")["kind"], "int");
  EXPECT_EQ(Run("pref Control")["value"], 2);
  EXPECT_EQ(Run("pref UserName")["value"], "ANNA");
  EXPECT_EQ(Run("pref BuyTruckIds")["value"], "0-");
  EXPECT_EQ(Run("pref Money"), (nlohmann::json{{"ok", true}, {"key", "Money"}, {"kind", "missing"}, {"value", nullptr}}));
  DataPool::Instance().SaveData().SetSound(0);
  // The stored float has to come back as the decimal 0.0001; simply widened to double it would not
  // compare equal.
  EXPECT_EQ(Run("pref Sound")["value"], 0.0001) << "the stored form, not the volume";

  // The command takes exactly one key, so both none and two are refused.
  EXPECT_FALSE(Run("pref")["ok"]);
  EXPECT_FALSE(Run("pref Money Sound")["ok"]);
}

TEST_F(DataCommands, PoolShowsTheRecordsAndTheFlags) {
  DataPool& pool = DataPool::Instance();
  pool.homeAds = true;
  // 950 stays under the 1000 that raises a level, so Level is still 1 below.
  pool.Profil().SetXp(950.0f);
  // Entry 1 of the default colours 0-1-2-... becomes 7, in the list text and in the truck's own
  // record alike.
  pool.TruckData().SaveChoice(MyEnums::ModifiedState::Color, 1, 7);
  pool.Drivers().driverMission.SetJob(3, 900, kZeroDateTime + std::chrono::hours(24), 12);
  nlohmann::json p = Run("pool")["pool"];
  EXPECT_EQ(p["homeAds"], true);
  EXPECT_EQ(p["rewardMission"], false);
  EXPECT_EQ(p["gameOverShowRestartAds"], false);
  EXPECT_EQ(p["Mission"], nullptr);
  EXPECT_EQ(p["SaveData"]["Sound"], 1.0);
  EXPECT_EQ(p["Profil"]["Xp"], 950.0);
  EXPECT_EQ(p["Profil"]["Level"], 1);
  EXPECT_EQ(p["TruckData"]["ColorValue"], "0-7-2-3-4-5-6-7-8-9-10-11-");
  EXPECT_EQ(p["TruckData"]["selectModifieds"][1]["Color"], 7);
  EXPECT_EQ(p["TruckData"]["buyTruckIds"], nlohmann::json::array({0}));
  EXPECT_EQ(p["Drivers"]["driverMission"]["Job"], true);
  EXPECT_EQ(p["Drivers"]["driverMission"]["StartTime"], "0001-01-02 00:00:00");
}

}  // namespace
}  // namespace data::test

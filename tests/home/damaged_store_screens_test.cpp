// A store holding values out of every range the screens index with: the
// hub, the company card, the garage, the job board and the driver agency
// still build whole, and nothing fails while they do.
#include "menu_fixture.h"

#include <filesystem>
#include <limits>

#include "engine/store/sqlite_pref_store.h"

namespace menus::test {
namespace {

TEST_F(MenuTest, EveryScreenBuildsWholeOnAStoreOfOutOfRangeValues) {
  CreateProfile();
  FinishMainTutorial();
  game.reset();
  {
    engine::store::SqlitePrefStore store(std::filesystem::path(dataDir) / "prefs.db");
    store.SetInt("UserSpriteIndex", 9999);
    store.SetInt("CompanySpriteIndex", -3);
    store.SetInt("TruckId", 99);
    store.SetText("BuyTruckIds", "0-99-");
    store.SetText("SelectGuardIds", "0-99-0-0-0-0-0-0-0-0-0-0-");
    store.SetText("SelectColorIds", "500-1-2-3-4-5-6-7-8-9-10-11-");
    store.SetText("Drivers", "9876543210");
    store.SetText("Job", "True");
    store.SetInt("WorkDriver", 99);
    store.SetInt("MissionMoney", std::numeric_limits<int32_t>::min());
    store.SetText("StartTime", "9999-12-31 23:59:59");
    store.SetInt("JobTime", 30);
    store.SetFloat("Money", std::numeric_limits<float>::infinity());
    store.SetFloat("Sound", 99);
    store.SetInt("Control", 77);
  }
  engine::Log::Clear();
  Launch();
  ASSERT_TRUE(game->Engine().Scenes().LoadNow(0));
  Run("wait 1.2");
  ASSERT_EQ(game->Engine().Scenes().ActiveIndex(), 1);

  for (const char* screen : {"Company", "Garage", "Jobs", "Drivers"}) {
    SCOPED_TRACE(screen);
    Run("load 1");
    Run("frames 2");
    Run("click Canvas/Home/" + std::string(screen));
    Run("frames 2");
    EXPECT_TRUE(Shown("Canvas/" + std::string(screen)));
  }
  EXPECT_FLOAT_EQ(Pool().SaveData().Money(), 0);
  for (const std::string& line : engine::Log::All()) {
    EXPECT_EQ(line.find("failed"), std::string::npos) << line;
    EXPECT_EQ(line.find("out of range"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace menus::test

// What a player wants to see before taking a job: the money on the hub and
// the board, where each job starts and ends and how far it drives, and which
// job the who-drives panel is about to start.
#include "menu_fixture.h"

namespace menus::test {
namespace {

TEST_F(MenuTest, MoneyRouteAndTheJobAboutToStartAreShown) {
  CreateProfile();
  FinishMainTutorial();
  Pool().SaveData().SetMoney(4321);
  Run("frames 1");
  EXPECT_NE(TextAt("Canvas/Home/ProfileStrip/Money").find("4321"), std::string::npos);
  Run("click Canvas/Home/Jobs");
  EXPECT_NE(TextAt("Canvas/Jobs/ProfileStrip/Money").find("4321"), std::string::npos);
  Pool().SaveData().SetMoney(50);
  Run("frames 1");
  EXPECT_EQ(TextAt("Canvas/Jobs/ProfileStrip/Money"), "MONEY 50") << "it follows the money";

  // "Leipzig → Berlin · 2.2 km": both cities and a distance in kilometres.
  std::string route = TextAt("Canvas/Jobs/Card0/Route");
  size_t arrow = route.find("\u2192"), dot = route.find("\u00B7");
  ASSERT_NE(arrow, std::string::npos) << route;
  ASSERT_NE(dot, std::string::npos) << route;
  EXPECT_GT(arrow, 1u);
  EXPECT_NE(route.find(" km", dot), std::string::npos) << route;
  double km = std::stod(route.substr(dot + 2));
  EXPECT_GT(km, 0.1);
  EXPECT_LT(km, 100);

  std::string name = TextAt("Canvas/Jobs/Card0/MissionName");
  Run("click Canvas/Jobs/Card0/Select");
  std::string job = TextAt("Canvas/Jobs/SelectDriver/Card/JobName");
  EXPECT_EQ(job.rfind(name, 0), 0u) << job;
  EXPECT_NE(job.find(route), std::string::npos) << job;
}

}  // namespace
}  // namespace menus::test

// Game time stands still while the player cannot see the game: under a
// full-screen ad and while the window is minimised; losing the window's focus
// pauses a trip. The window events go through SDL's queue, as the system's do.
#include "../app/game_fixture.h"

#include "data/data_pool.h"
#include "data/save_data.h"

namespace trip::test {
namespace {

class FairTime : public app::test::GameTest {
 protected:
  void TearDown() override {
    Try("window show");
    Try("window focus");
    GameTest::TearDown();
  }
  double GameTime() { return Run("scene")["gameTime"].get<double>(); }
  void StartTrip() {
    auto& save = data::DataPool::Instance().SaveData();
    save.SetLearingStart(true);
    save.SetLearingMid(true);
    save.SetLearingFinish(true);
    Run("pick 0");
    ASSERT_EQ(Run("load 2")["scene"], 2);
    Run("wait 0.5");
  }
};

TEST_F(FairTime, GameTimeStandsStillWhileAnAdCoversTheScreen) {
  Run("wait 2");  // the menus, with the ad controller
  Run("ads fill 1");
  Run("ads transition");
  Run("wait 1.5");
  ASSERT_TRUE(Run("ads transition")["shown"].get<bool>());
  const double held = GameTime();
  Run("wait 3");
  EXPECT_EQ(GameTime(), held);
  EXPECT_EQ(Run("ads state")["onScreen"], "interstitial");
  Run("click HouseAd/Ad/Close");
  Run("wait 1");
  EXPECT_GT(GameTime(), held + 0.9);
}

TEST_F(FairTime, AMinimisedWindowHoldsTheTripAndTheTruck) {
  StartTrip();
  Run("drive 1 0 0");
  Run("wait 1");
  EXPECT_TRUE(Run("window hide")["hidden"].get<bool>());
  const double held = GameTime();
  const nlohmann::json before = Run("trip");
  const nlohmann::json at = Run("vehicle")["position"];
  Run("wait 5");
  EXPECT_EQ(GameTime(), held);
  EXPECT_EQ(Run("trip")["timer"], before["timer"]);
  EXPECT_EQ(Run("vehicle")["position"], at);
  EXPECT_FALSE(Run("window show")["hidden"].get<bool>());
  Run("wait 2");
  EXPECT_NE(Run("trip")["timer"], before["timer"]);
  EXPECT_NE(Run("vehicle")["position"], at);
}

TEST_F(FairTime, LosingTheFocusOpensThePausePanel) {
  StartTrip();
  ASSERT_EQ(Run("trip")["state"], "running");
  EXPECT_FALSE(Run("window blur")["focused"].get<bool>());
  EXPECT_EQ(Run("trip")["state"], "paused");
  nlohmann::json pause = Run("tree TripCanvas/PausePanel")["objects"];
  ASSERT_FALSE(pause.empty());
  EXPECT_TRUE(pause[0]["active"].get<bool>());
  Run("window focus");
  EXPECT_EQ(Run("trip")["state"], "paused");  // the player resumes when ready
}

}  // namespace
}  // namespace trip::test

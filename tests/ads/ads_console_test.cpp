// The ads command on the real game, headless.
#include <gtest/gtest.h>

#include "../app/game_fixture.h"
#include "ads/ads_controller.h"
#include "data/data_pool.h"
#include "data/save_data.h"

namespace app::test {
namespace {

// Drives the ad commands through the game's console and checks money, sound and on-screen state in
// the JSON replies. SetUp brings up the menu scene before any ad command, because the ad
// controller lives there. The tests then alternate commands with waits, so that loads and running
// ads have game time to finish before the state is read.
class AdsConsoleTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Run("wait 1.5");  // the menu scene, with the ad controller
    Run("ads fill");
  }
  float Money() { return Run("ads state")["money"].get<float>(); }
  float StoredMoney() { return Run("pref Money")["value"].get<float>(); }
};

TEST_F(AdsConsoleTest, AWatchedAddMoneyAdPaysFiveHundredOnce) {
  Run("ads watch");
  Run("wait 1.5");
  EXPECT_TRUE(Run("ads state")["rewardedLoaded"].get<bool>());
  EXPECT_TRUE(Run("ads reward AddMoney")["shown"].get<bool>());
  Run("wait 0.1");
  EXPECT_FLOAT_EQ(Run("ads state")["volume"].get<float>(), 0);
  Run("wait 6");
  nlohmann::json s = Run("ads state");
  EXPECT_FLOAT_EQ(s["money"].get<float>(), 500);
  EXPECT_EQ(s["granted"], 1);
  EXPECT_EQ(s["state"], "AddMoney");
  // Ten more seconds with no new request must not pay a second time.
  Run("wait 10");
  EXPECT_FLOAT_EQ(Money(), 500);
  EXPECT_FLOAT_EQ(StoredMoney(), 500) << "the reward is stored in the player data";
}

TEST_F(AdsConsoleTest, AnAdClosedAtOnceGrantsNothingAndRestoresTheStoredSound) {
  // A setting below full volume shows that the stored value comes back after the ad, not a fixed
  // 1.0.
  data::DataPool::Instance().SaveData().SetSound(0.3f);
  Run("ads close");
  Run("wait 1.5");
  EXPECT_TRUE(Run("ads reward AddMoney")["shown"].get<bool>());
  Run("wait 6");
  nlohmann::json s = Run("ads state");
  EXPECT_FLOAT_EQ(s["money"].get<float>(), 0);
  EXPECT_EQ(s["granted"], 0);
  EXPECT_FLOAT_EQ(s["volume"].get<float>(), 0.3f);
}

TEST_F(AdsConsoleTest, ThePlayerClosesTheAdPanelWithItsButton) {
  Run("wait 1.5");
  Run("ads transition");
  Run("wait 1");
  EXPECT_EQ(Run("ads state")["onScreen"], "interstitial");
  Run("click HouseAd/Ad/Close");
  Run("wait 0.1");
  EXPECT_EQ(Run("ads state")["onScreen"], nullptr);
  EXPECT_EQ(Run("ads state")["volume"], 1.0);
}

TEST_F(AdsConsoleTest, TheControllerOutlivesSceneLoads) {
  ads::AdsControler* first = ads::AdsControler::Instance();
  ASSERT_NE(first, nullptr);
  Run("load 2");
  Run("load 1");
  // Lets frames run after the reload, so that only one controller object is left to count.
  Run("wait 0.1");
  EXPECT_EQ(ads::AdsControler::Instance(), first);
  EXPECT_EQ(Run("tree AdsControler")["objects"].size(), 1u);
}

TEST_F(AdsConsoleTest, BadInputIsRefusedAndChangesNothing) {
  for (const char* line : {"ads", "ads reward", "ads reward Gold", "ads fill 2", "ads fill x", "ads jump", "ads state now"}) {
    SCOPED_TRACE(line);
    nlohmann::json a = Try(line);
    // The defaults work against the test: a reply without "ok" counts as accepted and one without
    // "error" as empty, so either fails.
    EXPECT_FALSE(a.value("ok", true));
    EXPECT_FALSE(a.value("error", "").empty());
  }
  nlohmann::json s = Run("ads state");
  EXPECT_EQ(s["fill"], 1.0);
  EXPECT_EQ(s["state"], "None");
  EXPECT_EQ(s["shown"], 0);
}

}  // namespace
}  // namespace app::test

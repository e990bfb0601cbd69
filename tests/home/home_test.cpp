// The home hub in the real menu scene.
#include "menu_fixture.h"

#include "engine/core/master_volume.h"
#include "engine/ui/image.h"
#include "home/home.h"

namespace menus::test {
namespace {

// Checks what the hub shows on a fresh install, after a profile is made, and when the level,
// truck, network or ads change. Tests that change data while the hub is on screen call ReshowHub,
// which goes to the garage and back, because showing the hub again is what refreshes it. A
// rewarded ad likewise has to be loaded before the hub is shown again for its button to appear.
TEST_F(MenuTest, AFreshInstallShowsTheTutorialThenHidesTheHubBehindProfileCreation) {
  EXPECT_FALSE(Shown("Canvas/Home"));
  EXPECT_TRUE(Shown("Canvas/SelectInfo"));
  // ActiveSelf is asked instead of Shown because the panel sits inside the hidden hub: its own
  // flag is on, yet it is not visible.
  EXPECT_TRUE(At("Canvas/Home/LearingPanel").ActiveSelf()) << "the home tutorial was opened first";
  EXPECT_FALSE(Shown("Canvas/SelectInfo/Close")) << "a first profile cannot be skipped";
  EXPECT_EQ(Run("ads state")["shown"], 0) << "no interstitial at launch";
}

TEST_F(MenuTest, ANewProfileShowsOnTheHubWithLevelOne) {
  CreateProfile("ada");
  ASSERT_TRUE(Shown("Canvas/Home"));
  EXPECT_FALSE(Shown("Canvas/SelectInfo"));
  EXPECT_EQ(TextAt("Canvas/Home/ProfileStrip/Name"), "ADA");
  EXPECT_EQ(TextAt("Canvas/Home/ProfileStrip/Level"), "LEVEL 1");
  EXPECT_TRUE(Shown("Canvas/Home/TruckStand/Truck0"));
}

TEST_F(MenuTest, TheStripShowsLevelAndAQuarterBarAfterARefresh) {
  CreateProfile();
  Pool().Profil().SetLevel(3);
  // 250 XP fills a quarter of the bar, which puts a full bar at 1000.
  Pool().Profil().SetXp(250);
  ReshowHub();
  EXPECT_EQ(TextAt("Canvas/Home/ProfileStrip/Level"), "LEVEL 3");
  EXPECT_FLOAT_EQ(Get<engine::ui::Image>("Canvas/Home/ProfileStrip/ProgressBack/ProgressBar").FillAmount(), 0.25f);
}

TEST_F(MenuTest, ShowingTheHubAgainShowsOnlyTheNewlySelectedTruck) {
  CreateProfile();
  Pool().TruckData().SetSelectTrukId(3);
  ReshowHub();
  EXPECT_TRUE(Shown("Canvas/Home/TruckStand/Truck3"));
  EXPECT_FALSE(Shown("Canvas/Home/TruckStand/Truck0"));
}

TEST_F(MenuTest, OfflineTheHubWarnsAndTheNoticeCloses) {
  CreateProfile();
  EXPECT_FALSE(Shown("Canvas/Home/NotInternet"));
  Run("net offline");
  ReshowHub();
  EXPECT_TRUE(Shown("Canvas/Home/NotInternet"));
  Run("click Canvas/Home/NotInternet/Box/Ok");
  EXPECT_FALSE(Shown("Canvas/Home/NotInternet"));
  Run("net online");
}

TEST_F(MenuTest, TheExtraMoneyButtonFollowsTheRewardedAdAndPaysIntoTheStoredMoney) {
  CreateProfile();
  EXPECT_FALSE(Shown("Canvas/Home/AddMoney")) << "no rewarded ad loaded yet";
  LoadAds();
  ReshowHub();
  ASSERT_TRUE(Shown("Canvas/Home/AddMoney"));
  Run("ads watch");
  Run("click Canvas/Home/AddMoney");
  Run("wait 5.2");
  EXPECT_FLOAT_EQ(Pool().SaveData().Money(), 500);
}

TEST_F(MenuTest, ComingBackFromATripRequestsAnInterstitialAndAppliesTheStoredVolume) {
  CreateProfile();
  LoadAds();
  Pool().SaveData().SetSound(0.4f);
  // With this flag set, loading the menu scene again below counts as a return from a trip. The ads
  // were loaded earlier so that an interstitial is ready to be shown.
  Pool().homeAds = true;
  Run("ads close");
  Run("load 1");
  Run("frames 2");
  EXPECT_EQ(Run("ads state")["shown"], 1);
  EXPECT_TRUE(Shown("Canvas/Home"));
  EXPECT_FLOAT_EQ(engine::MasterVolume(), 0.4f);
}

TEST_F(MenuTest, TheLocationMarkerBlinksInGameTime) {
  CreateProfile();
  FinishMainTutorial();  // the tutorial keeps the JOBS button hidden until its end
  auto& marker = Get<engine::ui::Image>("Canvas/Home/Jobs/Marker");
  Run("frames 1");
  // The marker may be on or off at this moment, so the checks compare against this reading and not
  // a fixed state. After 0.61 s it has changed once, and after 1.21 s in all it has changed back.
  bool before = marker.Enabled();
  Run("wait 0.61");
  EXPECT_NE(marker.Enabled(), before);
  Run("wait 0.6");
  EXPECT_EQ(marker.Enabled(), before);
}

}  // namespace
}  // namespace menus::test

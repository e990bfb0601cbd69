/*
 * Runs the house ad network inside a real engine on a virtual clock, so waits of seconds pass
 * frame by frame without real delay. Tests create ads through the network and attach listeners
 * that add one word per event to a shared list. They then load, show and close ads, step the
 * frames, and compare the list's exact order. Ad events come from the frame loop, so a test has to
 * run frames after an action before it looks for its events.
 */
#include "ads/house_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/house_ad_panel.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ads::test {
namespace {

class HouseAdNetworkTest : public ::testing::Test {
 protected:
  // The engine is built on the virtual clock and given an empty scene to run frames in. The
  // network is initialized last, once both exist.
  HouseAdNetworkTest() : engine(clock) {
    engine::Log::SetEcho(false);
    engine.Scenes().Register(0, "Test", [](engine::Scene&) {});
    engine.Scenes().LoadNow(0);
    network.Initialize({});
  }
  ~HouseAdNetworkTest() override { engine::Log::SetEcho(true); }

  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none: 0.1
  // gives 6 frames and 4.9 gives 294. The clock moves before each frame, so that frame sees the
  // new time.
  void Seconds(double s) {
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) {
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
  }
  // Records every event of an ad as a word.
  template <typename Ad>
  void Record(Ad& ad) {
    // The listeners capture the fixture, not the ad, so recording does not keep an ad alive.
    ad.OnAdLoaded.AddListener([this](const AdObject&, const AdEventArgs&) { events.push_back("loaded"); });
    ad.OnAdFailedToLoad.AddListener(
        [this](const AdObject&, const AdErrorEventArgs& e) { events.push_back("failed:" + e.message); });
    ad.OnAdOpening.AddListener([this](const AdObject&, const AdEventArgs&) { events.push_back("opening"); });
    ad.OnAdFailedToShow.AddListener(
        [this](const AdObject&, const AdErrorEventArgs& e) { events.push_back("notshown:" + e.message); });
    ad.OnAdClosed.AddListener([this](const AdObject&, const AdEventArgs&) { events.push_back("closed"); });
    // Compiled for rewarded ads only, which lets Record take an interstitial too.
    if constexpr (std::is_same_v<Ad, RewardedAd>)
      ad.OnUserEarnedReward.AddListener([this](const AdObject&, const Reward&) { events.push_back("earned"); });
  }
  // Returns an ad that is ready to show. It clears the shared list, so words from earlier ads go
  // as well as this one's "loaded"; call it before the events a test wants to keep.
  std::shared_ptr<RewardedAd> LoadedRewarded() {
    auto ad = network.CreateRewarded("unit");
    Record(*ad);
    ad->LoadAd(AdRequest::Builder().Build());
    Seconds(1.1);
    EXPECT_TRUE(ad->IsLoaded());
    events.clear();
    return ad;
  }
  // The panel can be found before any ad is shown; being shown only makes it active.
  engine::GameObject* Panel() { return engine.Scenes().Persistent().Find("HouseAd/Ad"); }
  engine::ui::Button& CloseButton() { return *engine.Scenes().Persistent().Find("HouseAd/Ad/Close")->GetComponent<engine::ui::Button>(); }

  std::vector<std::string> events;
  HouseAdNetwork network;  // before the engine: outlives the panel
  engine::VirtualClock clock;
  engine::Engine engine;
};

TEST_F(HouseAdNetworkTest, ALoadFinishesAfterItsDelayOnTheFrameLoop) {
  auto ad = network.CreateInterstitial("unit");
  Record(*ad);
  ad->LoadAd(AdRequest::Builder().Build());
  EXPECT_TRUE(events.empty());
  // 54 frames are too few and the 12 below bring the total to 1.1 seconds, so the delay must end
  // between those two points.
  Seconds(0.9);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(events.empty());
  Seconds(0.2);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(HouseAdNetworkTest, TheFillShareDecidesWhichLoadsSucceed) {
  struct Row {
    double share;
    std::vector<bool> fills;
  };
  // Half a share gives a fixed pattern, not a random one: the second and fourth loads fill. The
  // expected values therefore depend on the order of the LoadAd calls.
  const Row rows[] = {{0, {false, false, false, false}}, {0.5, {false, true, false, true}}, {1, {true, true, true, true}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.share);
    network.SetFillShare(row.share);
    std::vector<std::shared_ptr<RewardedAd>> ads;
    for (size_t i = 0; i < row.fills.size(); ++i) {
      ads.push_back(network.CreateRewarded("unit"));
      ads.back()->LoadAd(AdRequest::Builder().Build());
    }
    // The four loads run side by side, so one wait covers them all.
    Seconds(1.1);
    for (size_t i = 0; i < ads.size(); ++i) EXPECT_EQ(ads[i]->IsLoaded(), row.fills[i]) << "load " << i;
  }
  // A refused share must leave the setting untouched: it is still 1 from the last row.
  EXPECT_THROW(network.SetFillShare(1.5), std::invalid_argument);
  EXPECT_DOUBLE_EQ(network.Settings().fillShare, 1);

  // With the fill share still at 1, this failure cannot come from the share.
  auto noUnit = network.CreateRewarded("");
  Record(*noUnit);
  noUnit->LoadAd(AdRequest::Builder().Build());
  Seconds(1.1);
  EXPECT_EQ(events, std::vector<std::string>{"failed:no ad unit identifier"});
}

TEST_F(HouseAdNetworkTest, ARewardedAdPaysOnlyAfterItsCountdownOfRealTime) {
  // Closed early: nothing earned.
  auto early = LoadedRewarded();
  early->Show();
  EXPECT_TRUE(events.empty());  // raised from the frame loop, not from Show
  EXPECT_TRUE(Panel()->ActiveInHierarchy());
  EXPECT_FALSE(early->IsLoaded());
  // 294 frames stop just short of the five-second countdown, so closing now earns nothing.
  Seconds(4.9);
  EXPECT_EQ(events, std::vector<std::string>{"opening"});
  EXPECT_TRUE(CloseButton().Press());
  EXPECT_FALSE(Panel()->ActiveInHierarchy());
  // The panel hides within the press itself, but the "closed" event needs a frame to arrive.
  Seconds(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));

  // Watched to the end while the game is paused: earned once, then closed.
  engine.Time().timeScale = 0;
  // The load inside this helper also has to finish with the time scale at 0, so the load delay
  // runs on real time like the countdown.
  auto watched = LoadedRewarded();
  watched->Show();
  Seconds(5.0);
  auto* countdown = engine.Scenes().Persistent().Find("HouseAd/Ad/Card/Countdown")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(countdown->Value(), "Reward earned: close the ad to collect it");
  network.CloseShown();
  // The second call must change nothing: the list below holds a single "closed".
  network.CloseShown();
  Seconds(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "earned", "closed"}));
}

TEST_F(HouseAdNetworkTest, ShowIsRefusedWhenNotLoadedOrAnotherAdIsOnScreen) {
  auto unloaded = network.CreateRewarded("unit");
  Record(*unloaded);
  // A refusal is reported as an event on the next frames, not by an exception or a return value.
  unloaded->Show();
  Seconds(0.1);
  EXPECT_FALSE(Panel()->ActiveInHierarchy());
  EXPECT_EQ(events, std::vector<std::string>{"notshown:the ad is not loaded"});

  // Both ads are loaded before either is shown, because the helper empties the event list.
  auto first = LoadedRewarded();
  auto second = LoadedRewarded();
  first->Show();
  second->Show();
  Seconds(0.1);
  EXPECT_EQ(network.Shown(), first.get());
  // Being refused does not use up the load, so the second ad can be shown later.
  EXPECT_TRUE(second->IsLoaded());
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "notshown:another ad is on screen"}));
}

TEST_F(HouseAdNetworkTest, ReleasedAdsRaiseNothingUnlessTheyAreOnScreen) {
  int raised = 0;
  auto loading = network.CreateRewarded("unit");
  loading->OnAdLoaded.AddListener([&](const AdObject&, const AdEventArgs&) { ++raised; });
  loading->LoadAd(AdRequest::Builder().Build());
  // Dropping the last outside reference in mid-load silences the ad, even though its delay then
  // passes.
  loading.reset();
  Seconds(1.1);
  EXPECT_EQ(raised, 0);

  // The network holds an ad on screen until the player closes it.
  auto shown = LoadedRewarded();
  shown->Show();
  shown.reset();
  Seconds(5.0);
  network.CloseShown();
  Seconds(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "earned", "closed"}));
}

TEST_F(HouseAdNetworkTest, AScriptedPlayerWatchesOrClosesAtOnce) {
  // No button is pressed in this test: the scripted player set here closes the ads.
  network.SetPlayer(AdPlayer::Close);
  auto closed = LoadedRewarded();
  closed->Show();
  Seconds(0.1);
  EXPECT_EQ(network.Shown(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));

  network.SetPlayer(AdPlayer::Watch);
  auto watched = LoadedRewarded();
  watched->Show();
  // 4.5 seconds is inside the countdown and the next 0.6 passes its end at 5, when the player
  // closes the ad. The last 0.1 lets the remaining events arrive.
  Seconds(4.5);
  EXPECT_EQ(network.Shown(), watched.get());
  Seconds(0.6);
  EXPECT_EQ(network.Shown(), nullptr);
  Seconds(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "earned", "closed"}));
}

}  // namespace
}  // namespace ads::test

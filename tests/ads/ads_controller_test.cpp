/*
 * Tests the ads controller against a fake SDK and an in-memory host, with no real ads or waiting.
 * The fixture loads a menu scene that builds the controller, and each test then plays the SDK's
 * part by calling FinishLoad, Open, Earn, Close or FailToShow on the newest fake ad. Results are
 * read from the host's money and volume, the controller's counters, the log, and the number of ad
 * objects made, which grows by one with each new load.
 */
#include "ads/ads_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ad_units.h"
#include "ads/ads_controller_builder.h"
#include "ads/ads_services.h"
#include "ads/memory_ads_host.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "fake_ad_sdk.h"

namespace ads::test {
namespace {

// A menu-like scene holding a controller, on a fake SDK.
class AdsControllerTest : public ::testing::Test {
 protected:
  AdsControllerTest() : engine(clock) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    // The services must be in place before the menu scene loads, since building the controller
    // there already initialises the SDK and starts both loads.
    InstallAdsServices(host, sdk);
    engine.Scenes().Register(1, "Menu", [](engine::Scene& s) { BuildAdsController(s); });
    engine.Scenes().Register(2, "Driving", [](engine::Scene&) {});
    engine.Scenes().LoadNow(1);
    controller = AdsControler::Instance();
  }
  ~AdsControllerTest() override {
    // Runs before the members are destroyed, so the services are removed while the engine, host
    // and SDK still exist.
    RemoveAdsServices();
    engine::Log::SetEcho(true);
  }

  // Steps the virtual clock by a sixtieth of a second before each engine frame, so the outcome
  // does not depend on real time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
  }
  // Gives the newest ad, so the result changes as soon as another load starts. Keep the reference
  // to go on using an ad after that; the list holds shared pointers, so the object stays put when
  // the list grows.
  FakeRewarded& Rewarded() { return *sdk.rewarded.back(); }
  FakeInterstitial& Interstitial() { return *sdk.interstitials.back(); }
  // Matches a whole log line exactly, not a part of one.
  static bool Logged(const std::string& line) {
    auto all = engine::Log::All();
    return std::find(all.begin(), all.end(), line) != all.end();
  }

  // Declared before the engine: they outlive every scene object.
  MemoryAdsHost host;
  FakeAdSdk sdk;
  engine::VirtualClock clock;
  engine::Engine engine;
  // Not owned: the controller belongs to its scene object, and the pointer dangles once that
  // object is destroyed.
  AdsControler* controller = nullptr;
};

// Nothing is called on the controller here: the checks cover what building the scene started by
// itself.
TEST_F(AdsControllerTest, StartsBothLoadsWithTheBuildsAdUnits) {
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(sdk.initializations, 1);
  ASSERT_EQ(sdk.rewarded.size(), 1u);
  ASSERT_EQ(sdk.interstitials.size(), 1u);
  EXPECT_EQ(Rewarded().loads, 1);
  EXPECT_EQ(Interstitial().loads, 1);
  EXPECT_EQ(Rewarded().AdUnitId(), RewardedAdUnitId());
  EXPECT_EQ(Interstitial().AdUnitId(), InterstitialAdUnitId());
  EXPECT_EQ(controller->State(), RewardState::None);
  EXPECT_EQ(controller->GetScene(), &engine.Scenes().Persistent());
}

TEST_F(AdsControllerTest, EarnedRewardGrantsWhatItsKindGrants) {
  struct Row {
    RewardState kind;
    bool uiMoneySet;
    float moneyAdded;
    int uiMoneyCalls;
    int restartCalls;
  };
  const Row rows[] = {
      {RewardState::AddMoney, true, 500, 1, 0},
      {RewardState::AddMoney, false, 500, 0, 0},  // the home hub empties the redraw
      {RewardState::Restart, true, 0, 0, 1},
      {RewardState::X2, true, 0, 0, 0},
      {RewardState::None, true, 0, 0, 0},
  };
  // Starting from a balance other than zero shows that the reward is added and not set: the first
  // row goes from 1234.5 to 1734.5.
  host.SetMoney(1234.5f);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(RewardStateName(row.kind)) + (row.uiMoneySet ? " with redraw" : " without redraw"));
    // The log is emptied for each row, or the line from the X2 row would still be found in the
    // None row.
    engine::Log::Clear();
    int uiMoney = 0, restart = 0;
    controller->SetSetUIMoney(row.uiMoneySet ? AdsDelegete([&] { ++uiMoney; }) : AdsDelegete());
    controller->SetRestart([&] { ++restart; });
    float before = host.Money();
    Rewarded().FinishLoad(true);
    // Taken before the ad is shown, because Rewarded() returns the next ad once this one has been
    // used.
    FakeRewarded& shown = Rewarded();

    controller->ShowReward(row.kind);
    ASSERT_EQ(shown.shows, 1);
    shown.Open();
    shown.Earn();
    shown.Close();

    EXPECT_FLOAT_EQ(host.Money() - before, row.moneyAdded);
    EXPECT_EQ(uiMoney, row.uiMoneyCalls);
    EXPECT_EQ(restart, row.restartCalls);
    EXPECT_EQ(Logged("Para 2X yapıldı"), row.kind == RewardState::X2);
    EXPECT_TRUE(Logged("Ödül reklamı gösterildi."));
    EXPECT_EQ(controller->State(), row.kind);  // kept after the grant
    EXPECT_NE(&Rewarded(), &shown);           // the next ad is loading
  }
  // All five rows count as grants, including X2 and None, which add no money and call neither
  // delegate.
  EXPECT_EQ(controller->GrantedCount(), 5);
}

// Walks one controller through four ways to miss a reward: nothing loaded, a failed load, a failed
// show and an early close. Ad objects go from 1 to 2 on the first request, stay at 2 after the
// failed load, then reach 3 and 4.
TEST_F(AdsControllerTest, NothingIsGrantedWithoutAWatchedReward) {
  int uiMoney = 0, restart = 0;
  controller->SetSetUIMoney([&] { ++uiMoney; });
  controller->SetRestart([&] { ++restart; });
  host.SetMoney(100);

  // Asked while nothing is loaded: no ad, only a new load.
  size_t objects = sdk.rewarded.size();
  controller->ShowReward(RewardState::AddMoney);
  EXPECT_EQ(sdk.rewarded.size(), objects + 1);
  EXPECT_EQ(Rewarded().loads, 1);
  EXPECT_EQ(sdk.rewarded.front()->shows, 0);

  // A failed load is not retried by itself.
  objects = sdk.rewarded.size();
  Rewarded().FinishLoad(false);
  EXPECT_EQ(sdk.rewarded.size(), objects);

  // Fails to show: a new load starts.
  Rewarded().FinishLoad(true);
  // A different kind from the other requests, so that a wrong grant here would show in the restart
  // counter.
  controller->ShowReward(RewardState::Restart);
  Rewarded().FailToShow();
  EXPECT_EQ(sdk.rewarded.size(), objects + 1);

  // Closed before the reward was earned: a new load starts.
  Rewarded().FinishLoad(true);
  controller->ShowReward(RewardState::AddMoney);
  Rewarded().Open();
  Rewarded().Close();
  EXPECT_EQ(sdk.rewarded.size(), objects + 2);

  EXPECT_FLOAT_EQ(host.Money(), 100);
  // Counting writes as well as the balance also catches a write that leaves the money at 100.
  EXPECT_EQ(host.MoneyWrites(), 1);  // only the test's own
  EXPECT_EQ(uiMoney, 0);
  EXPECT_EQ(restart, 0);
  EXPECT_EQ(controller->GrantedCount(), 0);
}

TEST_F(AdsControllerTest, VolumeIsSilentWhileAnAdCoversTheScreenAndTheStoredSettingAfter) {
  host.SetSound(0.4f);
  // Differs from the stored 0.4, so the check after closing can tell the stored setting from the
  // volume that was playing before the ad.
  host.SetMasterVolume(0.9f);

  Rewarded().FinishLoad(true);
  controller->ShowReward(RewardState::None);
  Rewarded().Open();
  EXPECT_FLOAT_EQ(host.MasterVolume(), 0);
  Rewarded().Close();
  EXPECT_FLOAT_EQ(host.MasterVolume(), 0.4f);

  Rewarded().FinishLoad(true);
  controller->ShowReward(RewardState::None);
  Rewarded().Open();
  host.SetSound(0.7f);  // changed while the ad runs: honoured
  Rewarded().Earn();
  // Earning the reward already brings the sound back, before any Close.
  EXPECT_FLOAT_EQ(host.MasterVolume(), 0.7f);

  Rewarded().FinishLoad(true);
  controller->ShowReward(RewardState::None);
  Rewarded().FailToShow();
  // This ad never opened, so the volume must still be 0.7.
  EXPECT_FLOAT_EQ(host.MasterVolume(), 0.7f);

  // Again the playing volume and the stored setting differ, now for the interstitial.
  host.SetMasterVolume(0.2f);
  host.SetSound(0.5f);
  Interstitial().FinishLoad(true);
  FakeInterstitial& shown = Interstitial();
  controller->ShowTransition();
  EXPECT_EQ(shown.shows, 1);
  shown.Open();
  EXPECT_FLOAT_EQ(host.MasterVolume(), 0);
  shown.Close();
  EXPECT_FLOAT_EQ(host.MasterVolume(), 0.5f);
  EXPECT_NE(&Interstitial(), &shown);  // the next interstitial is loading
  EXPECT_EQ(Interstitial().loads, 1);
}

TEST_F(AdsControllerTest, TransitionWithNothingLoadedShowsNothingAndStartsALoad) {
  engine::Log::Clear();
  FakeInterstitial& first = Interstitial();
  controller->ShowTransition();
  EXPECT_EQ(first.shows, 0);
  EXPECT_EQ(sdk.interstitials.size(), 2u);
  // The line is logged for the request even with no ad to show, so ShownCount() tells whether one
  // appeared.
  EXPECT_TRUE(Logged("Geçiş reklamı gösterildi."));
  EXPECT_EQ(controller->ShownCount(), 0);
}

TEST_F(AdsControllerTest, OnlyTheNewestAdObjectIsUsed) {
  FakeRewarded& startUp = Rewarded();
  // Asking is not a plain query: when no ad is ready, ReadyReward() starts a new load, so two
  // calls bring the ad objects from one to three.
  EXPECT_FALSE(controller->ReadyReward());
  FakeRewarded& first = Rewarded();
  EXPECT_FALSE(controller->ReadyReward());
  FakeRewarded& second = Rewarded();
  EXPECT_EQ(sdk.rewarded.size(), 3u);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.loads, 1);
  EXPECT_EQ(second.loads, 1);
  EXPECT_EQ(controller->rewardedAd.get(), &second);

  // The older objects finishing their loads does not make an ad ready.
  startUp.FinishLoad(true);
  first.FinishLoad(true);
  EXPECT_EQ(controller->rewardedAd.get(), &second);
  EXPECT_FALSE(controller->rewardedAd->IsLoaded());

  second.FinishLoad(true);
  // With three loaded ads in existence, the show must go to the one the controller holds.
  controller->ShowReward(RewardState::None);
  EXPECT_EQ(second.shows, 1);
  EXPECT_EQ(first.shows + startUp.shows, 0);
}

TEST_F(AdsControllerTest, ASecondControllerFromAReloadedSceneRemovesItself) {
  Rewarded().FinishLoad(true);
  // Holding shared pointers keeps the first ads alive, so a new ad cannot take the same address
  // and pass the comparison below.
  std::shared_ptr<RewardedAd> loaded = controller->rewardedAd;
  std::shared_ptr<InterstitialAd> interstitial = controller->interstitial;

  engine.Scenes().LoadNow(2);
  engine.Scenes().LoadNow(1);  // brings a second controller
  // Gives the second controller frames in which to remove itself before the scene is searched.
  Frames(2);

  EXPECT_EQ(AdsControler::Instance(), controller);
  EXPECT_EQ(controller->rewardedAd, loaded);
  EXPECT_EQ(controller->interstitial, interstitial);
  // A ready ad starts no load, so this call leaves the count of rewarded ads at one.
  EXPECT_TRUE(controller->ReadyReward());
  // The copy loaded nothing of its own and is gone.
  EXPECT_EQ(sdk.initializations, 1);
  EXPECT_EQ(sdk.rewarded.size(), 1u);
  EXPECT_EQ(sdk.interstitials.size(), 1u);
  EXPECT_EQ(engine.Scenes().Active()->Find("AdsControler"), nullptr);
  EXPECT_EQ(engine.Scenes().Persistent().Find("AdsControler"), &controller->Object());
}

TEST_F(AdsControllerTest, EventsAfterTheControllerIsGoneDoNothing) {
  // The test's own shared pointer keeps the ad alive after its controller, so that late events can
  // still be raised on it.
  std::shared_ptr<FakeRewarded> ad = sdk.rewarded.back();
  ad->FinishLoad(true);
  controller->ShowReward(RewardState::AddMoney);
  engine::Destroy(&controller->Object());
  // The frame lets the destruction take effect before Instance() is checked.
  Frames(1);
  EXPECT_EQ(AdsControler::Instance(), nullptr);

  host.SetMasterVolume(0.3f);
  ad->Earn();
  ad->Close();
  EXPECT_FLOAT_EQ(host.Money(), 0);
  EXPECT_FLOAT_EQ(host.MasterVolume(), 0.3f);
  // The late Close must not start another load either, so the first ad stays the only one.
  EXPECT_EQ(sdk.rewarded.size(), 1u);
}

}  // namespace
}  // namespace ads::test

/*
 * Runs the cycle of loading, showing and reloading ads, driven by the SDK's events. OnCreated
 * registers the instance and requests both ads; a show request either hands a loaded ad to the SDK
 * or starts a new load. The handlers later mute and restore the sound, grant the reward and
 * request the next ad, so no call here waits for an ad to finish. What a grant pays depends on
 * state_, which ShowReward sets before showing and SetState can also change.
 */
#include "ads/ads_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace ads {
namespace {
AdsControler* gInstance = nullptr;
constexpr float kAddMoneyReward = 500.0f;
}  // namespace

AdsControler::AdsControler(AdsHost& host, AdSdk& sdk, std::string rewardedAdUnitId,
                           std::string interstitialAdUnitId)
    : host_(host),
      sdk_(sdk),
      rewardedAdUnitId_(std::move(rewardedAdUnitId)),
      interstitialAdUnitId_(std::move(interstitialAdUnitId)) {}

// The check matters for a duplicate: its destruction must not unregister the controller that
// stays.
AdsControler::~AdsControler() {
  if (gInstance == this) gInstance = nullptr;
}

AdsControler* AdsControler::Instance() { return gInstance; }
void AdsControler::SetInstance(AdsControler* controller) { gInstance = controller; }

// The returned lambda holds a raw this, guarded by a weak pointer to alive_. Once OnDestroyed or
// the destructor has released alive_, lock() yields null and the handler is skipped without
// touching this.
template <typename Args>
auto AdsControler::Bind(void (AdsControler::*handler)(const AdObject&, const Args&)) {
  return [alive = std::weak_ptr<int>(alive_), this, handler](const AdObject& sender, const Args& args) {
    if (alive.lock()) (this->*handler)(sender, args);
  };
}

void AdsControler::OnCreated() {
  Singleton();
  // A duplicate is on its way out: it must not load ads of its own, whose
  // events would arrive after it is gone.
  if (gInstance != this) return;
  // Nothing waits for the SDK to be ready, since ads may be created and loaded before that.
  sdk_.Initialize([] {});
  RequestInterstitial();
  CreateAndLoadRewardedAd();
}

void AdsControler::OnDestroyed() {
  // Released here rather than left to the destructor, so late ad events are ignored from this
  // moment on.
  alive_.reset();
  if (gInstance == this) gInstance = nullptr;
}

void AdsControler::Singleton() {
  if (gInstance && gInstance != this) {
    engine::Destroy(&Object());
    return;
  }
  gInstance = this;
  engine::Engine::Current().Scenes().KeepAcrossLoads(Object());
}

void AdsControler::RequestInterstitial() {
  interstitial = sdk_.CreateInterstitial(interstitialAdUnitId_);
  // Listeners may be added after this call because events come from the frame loop, not from
  // inside LoadAd.
  interstitial->LoadAd(AdRequest::Builder().Build());
  interstitial->OnAdOpening.AddListener(Bind(&AdsControler::HandleOnAdOpened));
  interstitial->OnAdClosed.AddListener(Bind(&AdsControler::HandleOnAdClosed));
}

void AdsControler::CreateAndLoadRewardedAd() {
  rewardedAd = sdk_.CreateRewarded(rewardedAdUnitId_);
  rewardedAd->OnAdClosed.AddListener(Bind(&AdsControler::HandleRewardedAdClosed));
  rewardedAd->OnAdLoaded.AddListener(Bind(&AdsControler::HandleRewardedAdLoaded));
  rewardedAd->OnAdFailedToLoad.AddListener(Bind(&AdsControler::HandleRewardedAdFailedToLoad));
  rewardedAd->OnAdOpening.AddListener(Bind(&AdsControler::HandleRewardedAdOpening));
  rewardedAd->OnAdFailedToShow.AddListener(Bind(&AdsControler::HandleRewardedAdFailedToShow));
  rewardedAd->OnUserEarnedReward.AddListener(Bind(&AdsControler::HandleUserEarnedReward));
  rewardedAd->LoadAd(AdRequest::Builder().Build());
}

// An ad that is still loading counts as not loaded and is replaced as well, so a call here is more
// than a query.
bool AdsControler::ReadyTransition() {
  if (interstitial && interstitial->IsLoaded()) return true;
  RequestInterstitial();
  return false;
}

bool AdsControler::ReadyReward() {
  if (rewardedAd && rewardedAd->IsLoaded()) return true;
  CreateAndLoadRewardedAd();
  return false;
}

void AdsControler::ShowTransition() {
  if (ReadyTransition()) {
    ++shownCount_;
    interstitial->Show();
  }
  engine::Log::Info("Geçiş reklamı gösterildi.");
}

void AdsControler::ShowReward(RewardState state) {
  engine::Log::Info("Ödül reklamı gösterildi.");
  // Stored even when no ad is ready. The grant reads it only when the reward is earned, so a later
  // request changes what is paid.
  state_ = state;
  if (ReadyReward()) {
    ++shownCount_;
    rewardedAd->Show();
  }
}

void AdsControler::RewardComplated() {
  ++grantedCount_;
  switch (state_) {
    case RewardState::AddMoney:
      // The new amount is stored before the callback runs, so a screen that redraws from stored
      // money sees it: 1200 becomes 1700.
      host_.SetMoney(host_.Money() + kAddMoneyReward);
      if (setUIMoney_) setUIMoney_();
      break;
    case RewardState::Restart:
      // Calling an empty std::function would throw std::bad_function_call, hence the test.
      if (restart_)
        restart_();
      else
        engine::Log::Warning("Ads: a Restart reward was earned but no Restart callback is set");
      break;
    case RewardState::X2:
      engine::Log::Info("Para 2X yapıldı");
      break;
    case RewardState::None:
      break;
  }
}

void AdsControler::AudioOpen() { host_.SetMasterVolume(host_.Sound()); }

// The previous volume is not saved; AudioOpen takes it from the stored sound setting instead.
void AdsControler::AudioClose() { host_.SetMasterVolume(0); }

void AdsControler::HandleOnAdOpened(const AdObject&, const AdEventArgs&) { AudioClose(); }

void AdsControler::HandleOnAdClosed(const AdObject&, const AdEventArgs&) {
  AudioOpen();
  // The ad just shown no longer counts as loaded, so this requests the next one; the result is not
  // needed.
  ReadyTransition();
}

void AdsControler::HandleRewardedAdLoaded(const AdObject&, const AdEventArgs&) {
  engine::Log::Info("HandleRewardedAdLoaded event received");
}

// A failed load is not retried here. The next ReadyReward call, for example from ShowReward, finds
// no loaded ad and starts another.
void AdsControler::HandleRewardedAdFailedToLoad(const AdObject&, const AdErrorEventArgs&) {}

void AdsControler::HandleRewardedAdOpening(const AdObject&, const AdEventArgs&) { AudioClose(); }

void AdsControler::HandleRewardedAdFailedToShow(const AdObject&, const AdErrorEventArgs&) {
  AudioOpen();
  ReadyReward();
}

void AdsControler::HandleRewardedAdClosed(const AdObject&, const AdEventArgs&) {
  AudioOpen();
  ReadyReward();
}

// The payout follows state_, not the SDK's Reward. ReadyReward may replace rewardedAd while the
// old ad is still raising this event, so whoever raises it must hold its own reference, as the
// house network's queued events do.
void AdsControler::HandleUserEarnedReward(const AdObject&, const Reward&) {
  RewardComplated();
  AudioOpen();
  ReadyReward();
}

void AdsControler::Describe(nlohmann::json& out) const {
  out["rewardState"] = std::string(RewardStateName(state_));
  out["rewardedLoaded"] = rewardedAd && rewardedAd->IsLoaded();
  out["interstitialLoaded"] = interstitial && interstitial->IsLoaded();
}

}  // namespace ads

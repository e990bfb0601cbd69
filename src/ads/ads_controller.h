// The ad controller: the one object of the game that talks to the ad SDK. It
// keeps one interstitial and one rewarded ad loading or loaded, shows them
// when a screen asks, silences the game while an ad covers the screen, and
// grants the reward of the latest request once the player has earned it.
//
// A screen that offers a rewarded ad leaves its follow-up first, then asks:
//
//   auto* ads = ads::AdsControler::Instance();
//   ads->SetSetUIMoney([this] { SetMoney(); });
//   ads->ShowReward(ads::RewardState::AddMoney);
//
// At most one controller lives; it outlives scene loads. A copy that a
// reloaded scene brings removes itself and leaves the first one untouched.
#pragma once

#include <memory>
#include <string>

#include "ads/ad_sdk.h"
#include "ads/ads_delegate.h"
#include "ads/ads_host.h"
#include "ads/reward_state.h"
#include "engine/core/component.h"

namespace ads {

class AdsControler : public engine::Component {
 public:
  AdsControler(AdsHost& host, AdSdk& sdk, std::string rewardedAdUnitId, std::string interstitialAdUnitId);
  ~AdsControler() override;

  // The live controller; nullptr until the first one registers itself.
  static AdsControler* Instance();
  static void SetInstance(AdsControler* controller);

  // The reward kind of the latest ShowReward request; kept after a grant.
  RewardState State() const { return state_; }
  void SetState(RewardState state) { state_ = state; }
  // Called after an AddMoney grant so that the requesting screen redraws its money.
  const AdsDelegete& SetUIMoney() const { return setUIMoney_; }
  void SetSetUIMoney(AdsDelegete callback) { setUIMoney_ = std::move(callback); }
  // Called after a Restart grant.
  const AdsDelegete& Restart() const { return restart_; }
  void SetRestart(AdsDelegete callback) { restart_ = std::move(callback); }

  // The newest ad objects; replaced whenever a new load starts.
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<RewardedAd> rewardedAd;

  void Singleton();
  void RequestInterstitial();
  void CreateAndLoadRewardedAd();
  // True if the current ad is loaded; otherwise starts a fresh load and returns false.
  bool ReadyTransition();
  bool ReadyReward();
  void ShowTransition();
  void ShowReward(RewardState state);
  // Grants the reward of State().
  void RewardComplated();
  // Master volume to the stored sound setting, read now.
  void AudioOpen();
  void AudioClose();

  // Ad events. Sender and arguments are not used.
  void HandleOnAdOpened(const AdObject& sender, const AdEventArgs& args);
  void HandleOnAdClosed(const AdObject& sender, const AdEventArgs& args);
  void HandleRewardedAdLoaded(const AdObject& sender, const AdEventArgs& args);
  void HandleRewardedAdFailedToLoad(const AdObject& sender, const AdErrorEventArgs& args);
  void HandleRewardedAdOpening(const AdObject& sender, const AdEventArgs& args);
  void HandleRewardedAdFailedToShow(const AdObject& sender, const AdErrorEventArgs& args);
  void HandleRewardedAdClosed(const AdObject& sender, const AdEventArgs& args);
  void HandleUserEarnedReward(const AdObject& sender, const Reward& args);

  // For the console: ads this controller put on screen, rewards it granted.
  int ShownCount() const { return shownCount_; }
  int GrantedCount() const { return grantedCount_; }

  void OnCreated() override;
  void OnDestroyed() override;
  void Describe(nlohmann::json& out) const override;

 private:
  // Wraps a handler so that it does nothing once this controller is gone (an
  // ad the SDK still holds may raise events after that).
  template <typename Args>
  auto Bind(void (AdsControler::*handler)(const AdObject&, const Args&));

  AdsHost& host_;
  AdSdk& sdk_;
  std::string rewardedAdUnitId_;
  std::string interstitialAdUnitId_;
  RewardState state_ = RewardState::None;
  AdsDelegete setUIMoney_;
  AdsDelegete restart_;
  int shownCount_ = 0;
  int grantedCount_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ads

// The ad SDK as the game sees it: initialise once, build requests, and create
// interstitial and rewarded ad objects that load, report whether they are
// loaded, show, and raise events. Only the ad controller uses it. The house
// ad network implements it; a real network's SDK can be put behind it.
//
// Events are raised on the main thread, from the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace ads {

// Settings of one ad request. The game always sends the defaults: no
// keywords, no targeting, no extras.
struct AdRequest {
  class Builder {
   public:
    AdRequest Build() const { return AdRequest{}; }
  };
};

struct AdEventArgs {};
struct AdErrorEventArgs {
  std::string message;
};
// What the network says the player earned. The game does not use it.
struct Reward {
  std::string type;
  double amount = 0;
};

class AdObject;
template <typename Args>
using AdEvent = engine::Event<const AdObject&, const Args&>;

// What both kinds of ad have in common.
class AdObject {
 public:
  explicit AdObject(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  virtual ~AdObject() = default;
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  const std::string& AdUnitId() const { return adUnitId_; }

  virtual void LoadAd(const AdRequest& request) = 0;
  // True once a load has succeeded and the ad has not been shown since.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  AdEvent<AdEventArgs> OnAdLoaded;
  AdEvent<AdErrorEventArgs> OnAdFailedToLoad;
  AdEvent<AdEventArgs> OnAdOpening;
  AdEvent<AdErrorEventArgs> OnAdFailedToShow;
  // The player dismissed the ad, whether or not a reward was earned.
  AdEvent<AdEventArgs> OnAdClosed;

 private:
  std::string adUnitId_;
};

// A full-screen ad shown between screens.
class InterstitialAd : public AdObject {
 public:
  using AdObject::AdObject;
};

// A full-screen ad that pays a reward once the player has watched enough.
class RewardedAd : public AdObject {
 public:
  using AdObject::AdObject;
  // At most once per showing, only when the reward was earned; before OnAdClosed.
  AdEvent<Reward> OnUserEarnedReward;
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  // Once per process; `onComplete` runs when the SDK is ready. Ads may be
  // created and loaded before that.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) = 0;
};

}  // namespace ads

// An ad SDK whose ads do only what the test tells them: loads finish and
// events fire when the test says so, at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_sdk.h"

namespace ads::test {

// Works for both ad kinds because it derives from the real ad class, so code under test subscribes
// to the same events that the helpers below raise. The base depends on a template parameter, which
// is why its events need `this->`.
template <typename Base>
class FakeAd : public Base {
 public:
  using Base::Base;
  // Counts the request and raises nothing: the ad stays in its loading state until the test calls
  // FinishLoad.
  void LoadAd(const AdRequest&) override { ++loads; }
  bool IsLoaded() const override { return loaded; }
  // Uses up the load but raises no event; the test follows with Open, FailToShow or Close.
  void Show() override {
    ++shows;
    loaded = false;
  }

  // Sets the flag before raising the event, so a listener that asks IsLoaded already sees the
  // outcome.
  void FinishLoad(bool ok) {
    loaded = ok;
    if (ok)
      this->OnAdLoaded.Invoke(nullptr, *this, AdEventArgs{});
    else
      this->OnAdFailedToLoad.Invoke(nullptr, *this, AdErrorEventArgs{"no fill"});
  }
  void Open() { this->OnAdOpening.Invoke(nullptr, *this, AdEventArgs{}); }
  void FailToShow() { this->OnAdFailedToShow.Invoke(nullptr, *this, AdErrorEventArgs{"broken"}); }
  void Close() { this->OnAdClosed.Invoke(nullptr, *this, AdEventArgs{}); }

  bool loaded = false;
  int loads = 0;
  int shows = 0;
};

class FakeInterstitial : public FakeAd<InterstitialAd> {
 public:
  using FakeAd::FakeAd;
};

class FakeRewarded : public FakeAd<RewardedAd> {
 public:
  using FakeAd::FakeAd;
  void Earn() { OnUserEarnedReward.Invoke(nullptr, *this, Reward{"coins", 10}); }
};

class FakeAdSdk : public AdSdk {
 public:
  // The callback runs before Initialize returns.
  void Initialize(std::function<void()> onComplete) override {
    ++initializations;
    if (onComplete) onComplete();
  }
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override {
    // The list shares ownership, so a test can still drive an ad its owner has released.
    interstitials.push_back(std::make_shared<FakeInterstitial>(adUnitId));
    return interstitials.back();
  }
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) override {
    rewarded.push_back(std::make_shared<FakeRewarded>(adUnitId));
    return rewarded.back();
  }

  int initializations = 0;
  std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
  std::vector<std::shared_ptr<FakeRewarded>> rewarded;
};

}  // namespace ads::test

// The house ad network: our own stand-in behind the ad SDK interface. It has
// no server; it advertises the game's own features.
//
// - A load succeeds after `loadSeconds` of real time for a `fillShare` of
//   the requests (spread evenly: 0.5 fills every second request), and fails
//   with "no fill" otherwise.
// - Showing puts a full-screen ad panel over the game until the player
//   closes it. A rewarded ad earns its reward only once it has been on
//   screen for `rewardSeconds` of real time; closing it earlier earns nothing.
//   The earned-reward event comes right before the closed event.
// - Every event is queued and raised from the frame loop, on the main thread,
//   never from inside the call that caused it. An ad object that is released
//   before its load finishes raises nothing; one on screen is held until the
//   player closes it.
// - What the player does can be scripted: close by hand (the close button),
//   watch every ad to the end, or close every ad at once.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ads/ad_sdk.h"

namespace ads {

class HouseAdPanel;
template <typename Base>
class HouseAd;

enum class AdPlayer {
  Manual,  // closes ads with the close button
  Watch,   // watches every ad to the end, then closes it
  Close,   // closes every ad as soon as it is on screen
};
std::string_view AdPlayerName(AdPlayer player);

struct HouseAdSettings {
  double fillShare = 1.0;     // share of loads that succeed, 0..1
  double loadSeconds = 1.0;   // real seconds from a load request to its result
  double rewardSeconds = 5.0; // real seconds a rewarded ad runs before it pays
  double watchSeconds = 5.0;  // how long a watching player keeps an interstitial open
};

class HouseAdNetwork final : public AdSdk {
 public:
  explicit HouseAdNetwork(HouseAdSettings settings = {});
  ~HouseAdNetwork() override;
  HouseAdNetwork(const HouseAdNetwork&) = delete;
  HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) override;

  const HouseAdSettings& Settings() const { return settings_; }
  // Both throw std::invalid_argument for a value out of range; nothing changes then.
  void SetFillShare(double share);
  void SetLoadSeconds(double seconds);
  AdPlayer Player() const { return player_; }
  void SetPlayer(AdPlayer player) { player_ = player; }

  // The ad on screen, or nullptr.
  const AdObject* Shown() const { return shown_.get(); }
  bool ShownIsRewarded() const { return shownRewarded_; }
  // Real seconds until the ad on screen has earned its reward; 0 once earned or if it pays none.
  double RewardSecondsLeft() const;
  // The player closes the ad on screen (the close button).
  void CloseShown();

  bool Initialized() const { return initialized_; }
  int LoadsStarted() const { return loadsStarted_; }
  int AdsShown() const { return adsShown_; }

  // Once a frame, from the panel: finishes due loads, raises queued events,
  // plays the player's part and updates the countdown.
  void Advance();
  void DetachPanel(const HouseAdPanel* panel);

 private:
  template <typename Base>
  friend class HouseAd;
  struct AdState {
    bool rewarded = false;
    bool loading = false;
    bool loaded = false;
  };
  struct PendingLoad {
    std::weak_ptr<AdObject> ad;
    AdState* state = nullptr;  // valid while `ad` is
    double readyAt = 0;
    bool fills = false;
  };

  void StartLoad(const std::shared_ptr<AdObject>& ad, AdState& state);
  void ShowAd(const std::shared_ptr<AdObject>& ad, AdState& state);
  void Post(std::function<void()> event) { events_.push_back(std::move(event)); }
  HouseAdPanel& Panel();
  void UpdateCountdown();

  HouseAdSettings settings_;
  AdPlayer player_ = AdPlayer::Manual;
  bool initialized_ = false;
  int loadsStarted_ = 0;
  int adsShown_ = 0;
  double fillCredit_ = 0;
  std::vector<PendingLoad> loads_;
  std::deque<std::function<void()>> events_;
  std::shared_ptr<AdObject> shown_;
  bool shownRewarded_ = false;
  double shownAt_ = 0;
  size_t nextPromotion_ = 0;
  HouseAdPanel* panel_ = nullptr;
};

}  // namespace ads

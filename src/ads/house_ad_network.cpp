/*
 * Simulates an ad network with queues that the panel drains through Advance. StartLoad decides at
 * once whether a load will fill and notes when it is due; Advance later updates the ad and raises
 * the result. ShowAd and CloseShown change the panel and the hold on game time immediately but
 * post their events for a coming Advance. A single shown_ pointer limits the screen to one ad and
 * keeps that ad alive. Because the panel drives the queues, initialising, loading and showing make
 * sure it exists first.
 */
#include "ads/house_ad_network.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "ads/house_ad_panel.h"
#include "ads/house_promotions.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace ads {

// One ad object of the house network. Its state lives here; the network does
// the work.
template <typename Base>
class HouseAd final : public Base, public std::enable_shared_from_this<HouseAd<Base>> {
 public:
  HouseAd(HouseAdNetwork& network, std::string adUnitId, bool rewarded)
      : Base(std::move(adUnitId)), network_(network) {
    state_.rewarded = rewarded;
  }
  // shared_from_this needs an ad owned by a shared_ptr, which is how the network's Create methods
  // make it. The network keeps a pointer to state_ during a load, usable only while the ad lives.
  void LoadAd(const AdRequest&) override { network_.StartLoad(this->shared_from_this(), state_); }
  bool IsLoaded() const override { return state_.loaded; }
  void Show() override { network_.ShowAd(this->shared_from_this(), state_); }

 private:
  HouseAdNetwork& network_;
  HouseAdNetwork::AdState state_;
};

namespace {
// Absorbs floating-point rounding in times and fill credit: ten additions of 0.1 give slightly
// less than 1 and must still count as a full credit.
constexpr double kTimeSlack = 1e-9;

double Now() { return engine::time::RealTime(); }
}  // namespace

std::string_view AdPlayerName(AdPlayer player) {
  switch (player) {
    case AdPlayer::Manual: return "manual";
    case AdPlayer::Watch: return "watch";
    case AdPlayer::Close: return "close";
  }
  return "manual";
}

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings) : settings_(settings) {
  // Passing the values through the setters makes the constructor throw when one is out of range.
  SetFillShare(settings.fillShare);
  SetLoadSeconds(settings.loadSeconds);
}

HouseAdNetwork::~HouseAdNetwork() {
  // The panel lives in the persistent scene and can outlast the network, so it is told to drop its
  // reference.
  if (panel_) panel_->ForgetNetwork();
}

void HouseAdNetwork::SetFillShare(double share) {
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(share >= 0 && share <= 1)) throw std::invalid_argument(fmt::format("fill share must be 0..1, got {}", share));
  settings_.fillShare = share;
  // The spread starts afresh: after setting 0.5 the first load fails and the second fills.
  fillCredit_ = 0;
}

void HouseAdNetwork::SetLoadSeconds(double seconds) {
  if (!(seconds >= 0 && seconds <= 3600))
    throw std::invalid_argument(fmt::format("load time must be 0..3600 seconds, got {}", seconds));
  settings_.loadSeconds = seconds;
}

HouseAdPanel& HouseAdNetwork::Panel() {
  if (!panel_) panel_ = &BuildHouseAdPanel(engine::Engine::Current().Scenes().Persistent(), *this);
  return *panel_;
}

void HouseAdNetwork::DetachPanel(const HouseAdPanel* panel) {
  // A panel that is not the current one must not clear the current one's state.
  if (panel_ != panel) return;
  panel_ = nullptr;
  // Without its panel nothing is on screen any more, and nothing is pumped.
  shown_.reset();
  engine::time::SetHeld(engine::TimeHold::AdOnScreen, false);
  loads_.clear();
  events_.clear();
}

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
  Panel();
  if (!initialized_) {
    initialized_ = true;
    engine::Log::Info("House ad network ready");
  }
  if (onComplete) Post(std::move(onComplete));
}

std::shared_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitial(const std::string& adUnitId) {
  return std::make_shared<HouseAd<InterstitialAd>>(*this, adUnitId, false);
}

std::shared_ptr<RewardedAd> HouseAdNetwork::CreateRewarded(const std::string& adUnitId) {
  return std::make_shared<HouseAd<RewardedAd>>(*this, adUnitId, true);
}

void HouseAdNetwork::StartLoad(const std::shared_ptr<AdObject>& ad, AdState& state) {
  Panel();
  if (state.loading) return;  // one load at a time per ad object
  ++loadsStarted_;
  state.loading = true;
  state.loaded = false;
  bool fills = false;
  if (!ad->AdUnitId().empty()) {
    // Each request adds the share, and a full credit pays for one fill. With 0.5 the credit goes
    // 0.5 (no fill), 1.0 (fill, back to 0). An empty identifier never fills and uses no credit.
    fillCredit_ += settings_.fillShare;
    if (fillCredit_ >= 1 - kTimeSlack) {
      fillCredit_ -= 1;
      fills = true;
    }
  }
  // The outcome is fixed now, so changing the share later does not affect loads already pending.
  // The ad is held weakly, so a pending load does not keep it alive.
  loads_.push_back(PendingLoad{ad, &state, Now() + settings_.loadSeconds, fills});
}

void HouseAdNetwork::ShowAd(const std::shared_ptr<AdObject>& ad, AdState& state) {
  Panel();
  std::string refusal;
  if (shown_)
    refusal = "another ad is on screen";
  else if (!state.loaded)
    refusal = "the ad is not loaded";
  if (!refusal.empty()) {
    engine::Log::Warning("House ad network: an ad could not be shown: {}", refusal);
    // The refusal is reported as a queued event, and the captured pointer keeps the ad alive until
    // it is raised.
    Post([ad, refusal] { ad->OnAdFailedToShow.Invoke(nullptr, *ad, AdErrorEventArgs{refusal}); });
    return;
  }
  state.loaded = false;
  shown_ = ad;
  shownRewarded_ = state.rewarded;
  shownAt_ = Now();
  ++adsShown_;
  auto promotions = HousePromotions();
  // Takes the promotions in turn; a list of three gives 0, 1, 2, 0. The list must not be empty,
  // because its size is the divisor.
  panel_->Open(promotions[nextPromotion_++ % promotions.size()]);
  // The ad covers the game: game time and physics stand still until it
  // closes; the reward counts real time.
  engine::time::SetHeld(engine::TimeHold::AdOnScreen, true);
  UpdateCountdown();
  Post([ad] { ad->OnAdOpening.Invoke(nullptr, *ad, AdEventArgs{}); });
}

double HouseAdNetwork::RewardSecondsLeft() const {
  if (!shown_ || !shownRewarded_) return 0;
  // With 5 reward seconds, an ad shown at 100 has 3 left at 102.
  double left = shownAt_ + settings_.rewardSeconds - Now();
  return left > kTimeSlack ? left : 0;
}

void HouseAdNetwork::CloseShown() {
  if (!shown_) return;
  // Must be worked out before shown_ is cleared: without a shown ad RewardSecondsLeft() returns 0,
  // and a rewarded ad closed early would count as earned.
  bool earned = shownRewarded_ && RewardSecondsLeft() <= 0;
  std::shared_ptr<AdObject> ad = std::move(shown_);
  shown_.reset();
  if (panel_) panel_->Hide();
  engine::time::SetHeld(engine::TimeHold::AdOnScreen, false);
  if (earned) {
    auto rewarded = std::static_pointer_cast<RewardedAd>(ad);
    Post([rewarded] { rewarded->OnUserEarnedReward.Invoke(nullptr, *rewarded, Reward{"house", 1}); });
  }
  Post([ad] { ad->OnAdClosed.Invoke(nullptr, *ad, AdEventArgs{}); });
}

void HouseAdNetwork::UpdateCountdown() {
  if (!panel_ || !shown_) return;
  if (!shownRewarded_) {
    panel_->SetCountdown("");
    return;
  }
  double left = RewardSecondsLeft();
  // Rounds up, so 4.2 seconds left reads as 5; the slack keeps a hair over 3 from reading as 4.
  panel_->SetCountdown(left > 0 ? fmt::format("Reward in {} s", int(std::ceil(left - kTimeSlack)))
                                : std::string("Reward earned: close the ad to collect it"));
}

void HouseAdNetwork::Advance() {
  double now = Now();
  // Loads that are due. Their events may start new loads, so collect first.
  std::vector<PendingLoad> due;
  for (auto it = loads_.begin(); it != loads_.end();) {
    if (now + kTimeSlack >= it->readyAt) {
      due.push_back(*it);
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  for (PendingLoad& load : due) {
    // The locked pointer keeps the ad alive through its own event, even if a listener drops the
    // last other reference.
    std::shared_ptr<AdObject> ad = load.ad.lock();
    if (!ad) continue;  // released before its load finished
    load.state->loading = false;
    load.state->loaded = load.fills;
    if (load.fills)
      ad->OnAdLoaded.Invoke(nullptr, *ad, AdEventArgs{});
    else
      ad->OnAdFailedToLoad.Invoke(nullptr, *ad,
                                  AdErrorEventArgs{ad->AdUnitId().empty() ? "no ad unit identifier" : "no fill"});
  }

  // Events queued since the last frame; those they queue wait for the next one.
  std::deque<std::function<void()>> events;
  events.swap(events_);
  for (auto& event : events) engine::Engine::Guarded(nullptr, "Ad event", event);

  if (shown_) {
    double onScreen = now - shownAt_;
    double length = shownRewarded_ ? settings_.rewardSeconds : settings_.watchSeconds;
    // A watched rewarded ad stays open for rewardSeconds, with the same slack RewardSecondsLeft()
    // uses, so it closes as earned. The events posted by this close wait for the next Advance,
    // behind any opening event still queued.
    if (player_ == AdPlayer::Close || (player_ == AdPlayer::Watch && onScreen + kTimeSlack >= length)) CloseShown();
  }
  UpdateCountdown();
}

}  // namespace ads

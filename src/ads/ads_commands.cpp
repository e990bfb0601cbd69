/*
 * Gives the console one command that steers the house ad network and makes requests to the ad
 * controller as a screen would. The first word picks a branch, which checks its argument count,
 * does its work and answers with JSON; an unknown word ends in a CommandError. Fill and player
 * settings go straight to the network, while reward and transition requests need a live
 * controller. The handler keeps references to the network and the host, so both must outlive its
 * registration.
 */
#include "ads/ads_commands.h"

#include <cmath>

#include "ads/ads_controller.h"

namespace ads {
namespace {

constexpr const char* kUsage = "ads fill [SHARE] | nofill | watch | close | state | reward KIND | transition";

AdsControler& RequireController() {
  AdsControler* c = AdsControler::Instance();
  if (!c) throw engine::CommandError("there is no ad controller yet (it comes with the menu scene)");
  return *c;
}

// Three decimals are enough for reading: 4.98765 becomes 4.988.
double Rounded(double v) { return std::round(v * 1000) / 1000; }

nlohmann::json State(HouseAdNetwork& network, AdsHost& host) {
  nlohmann::json r;
  // The report also works before a controller exists; its keys are then replaced by a single null
  // entry.
  if (AdsControler* c = AdsControler::Instance()) {
    r["rewardedLoaded"] = c->rewardedAd && c->rewardedAd->IsLoaded();
    r["interstitialLoaded"] = c->interstitial && c->interstitial->IsLoaded();
    r["state"] = std::string(RewardStateName(c->State()));
    r["shown"] = c->ShownCount();
    r["granted"] = c->GrantedCount();
  } else {
    r["controler"] = nullptr;
  }
  // Shown() has to be tested first, because ShownIsRewarded() keeps its last value after an ad has
  // closed.
  r["onScreen"] = !network.Shown() ? nlohmann::json(nullptr)
                                   : nlohmann::json(network.ShownIsRewarded() ? "rewarded" : "interstitial");
  r["rewardIn"] = Rounded(network.RewardSecondsLeft());
  r["fill"] = network.Settings().fillShare;
  r["player"] = std::string(AdPlayerName(network.Player()));
  r["money"] = host.Money();
  r["sound"] = host.Sound();
  r["volume"] = host.MasterVolume();
  return r;
}

}  // namespace

void RegisterAdsCommands(engine::Console& console, HouseAdNetwork& network, AdsHost& host) {
  console.Register("ads", kUsage, [&network, &host](const engine::CommandArgs& a) {
    const std::string& what = a.Word(0, "what to do (fill, nofill, watch, close, state, reward, transition)");
    if (what == "fill" || what == "nofill") {
      a.ExpectAtMost(what == "fill" ? 2 : 1, kUsage);
      // A bare "fill" means 1, "fill 0.25" means 0.25, and "nofill" is the same as a share of 0.
      double share = what == "nofill" ? 0.0 : a.Count() > 1 ? a.Number(1, "SHARE") : 1.0;
      if (share < 0 || share > 1) throw engine::CommandError("SHARE must be between 0 and 1");
      network.SetFillShare(share);
      return nlohmann::json{{"fill", share}};
    }
    if (what == "watch" || what == "close") {
      a.ExpectAtMost(1, kUsage);
      network.SetPlayer(what == "watch" ? AdPlayer::Watch : AdPlayer::Close);
      return nlohmann::json{{"player", what}};
    }
    if (what == "state") {
      a.ExpectAtMost(1, kUsage);
      return State(network, host);
    }
    if (what == "reward") {
      a.ExpectAtMost(2, kUsage);
      const std::string& kind = a.Word(1, "KIND (None, X2, Restart, AddMoney)");
      std::optional<RewardState> state = ParseRewardState(kind);
      if (!state) throw engine::CommandError("unknown reward kind '" + kind + "': use None, X2, Restart or AddMoney");
      AdsControler& c = RequireController();
      // ShowReward returns nothing, so the answer comes from the counter, which rises within the
      // call when a loaded ad was found.
      int before = c.ShownCount();
      c.ShowReward(*state);
      return nlohmann::json{{"state", std::string(RewardStateName(*state))}, {"shown", c.ShownCount() > before}};
    }
    if (what == "transition") {
      a.ExpectAtMost(1, kUsage);
      AdsControler& c = RequireController();
      int before = c.ShownCount();
      c.ShowTransition();
      return nlohmann::json{{"shown", c.ShownCount() > before}};
    }
    throw engine::CommandError("unknown ads command '" + what + "': " + kUsage);
  });
}

}  // namespace ads

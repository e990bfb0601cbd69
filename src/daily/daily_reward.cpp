/*
 * Applies the calendar's rules once the world-time service has given a believed date. OnStarted
 * reads the stored state and may start a request; TakeAnswer receives the outcome, and only a
 * believed one leads through SetIsTimeLoadded to CountVisit. Progress lives in the preference
 * store as the last counted day, a counter of the next tile and a text of tile states. The counter
 * starts at 0, so counter n stands for day n + 1.
 */
#include "daily/daily_reward.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "daily/ask_world_time.h"
#include "daily/parse_date_time.h"
#include "daily/world_time_endpoint.h"
#include "data/catalogue_check.h"
#include "data/daily_pref_key.h"
#include "data/data_pool.h"
#include "data/my_enums.h"
#include "data/stored_amount.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "engine/store/store_transaction.h"

namespace daily {
namespace {

constexpr float kFirstVisitMoney = 1000;
constexpr float kBonusMoney = 50000;
constexpr float kDay6Money = 10000;
constexpr float kDay3Xp = 200;
// Counters below this have a tile of their own; from 8 on, each counted visit pays the bonus.
constexpr int32_t kTiles = 8;

}  // namespace

DailyReward::DailyReward() : apiUrl(WorldTimeApiUrl()) {}

// The stored values are reached through dataPool, so these accessors may be used only after
// OnStarted has set it.
int32_t DailyReward::SaveDay() const { return dataPool->Store().GetInt(PrefKey::saveDay); }
void DailyReward::SetSaveDay(int32_t value) { dataPool->Store().SetInt(PrefKey::saveDay, value); }
int32_t DailyReward::DailyDay() const { return dataPool->Store().GetInt(PrefKey::dailyDay); }
void DailyReward::SetDailyDay(int32_t value) { dataPool->Store().SetInt(PrefKey::dailyDay, value); }

// Reading can write: a text too short to be a calendar is replaced in the store as well as in the
// result.
std::string DailyReward::DailyStateValue() {
  std::string value = dataPool->Store().GetText(PrefKey::dailyState);
  if (value.size() > 1) return value;
  value = "100000000";
  SetDailyStateValue(value);
  return value;
}

void DailyReward::SetDailyStateValue(const std::string& value) { dataPool->Store().SetText(PrefKey::dailyState, value); }

void DailyReward::OnStarted() {
  dataPool = &data::DataPool::Instance();
  // Parsed once, after dataPool is set. The panel is later drawn from this copy, so it shows the
  // tiles as they stood before the visit's prize was marked.
  dailyStates = ParseDailyStates(DailyStateValue());
  if (dataPool->Profil().SaveData() != 0) DailyRewardStart();
}

void DailyReward::DailyRewardStart() {
  if (dataPool->SaveData().LearingMain()) GetRealDateTimeFromApi();
}

void DailyReward::RetryTime() {
  // Refuses while a request is running, after a date has been accepted, and before OnStarted has
  // run.
  if (asking_ || isTimeLoadded || !dataPool) return;
  ShowNoTime(false);
  GetRealDateTimeFromApi();
}

// While a request is still running timeFailed_ is false, so a press closes the calendar then too.
void DailyReward::TilePressed() {
  if (!isTimeLoadded && timeFailed_) {
    ShowNoTime(true);
    return;
  }
  if (dailyRewardPanel.panel) dailyRewardPanel.panel->SetActive(false);
  if (homePanel) homePanel->SetActive(true);
}

void DailyReward::ShowNoTime(bool shown) {
  timeFailed_ = shown;
  if (dailyRewardPanel.noTimeNotice) dailyRewardPanel.noTimeNotice->SetActive(shown);
}

void DailyReward::GetRealDateTimeFromApi() {
  engine::Scene* scene = GetScene();
  if (!scene) return;
  // Set only once a scene is found; set earlier, a missing scene would leave it true and block
  // each later retry.
  asking_ = true;
  StartRoutine(AskWorldTime(*scene, [this](const WorldTimeAnswer& answer) { TakeAnswer(answer); }));
}

void DailyReward::TakeAnswer(const WorldTimeAnswer& answer) {
  using Outcome = WorldTimeAnswer::Outcome;
  // Cleared for every outcome, so that RetryTime can ask again after a failure.
  asking_ = false;
  switch (answer.outcome) {
    case Outcome::RequestFailed:
      SetIsTimeLoadded(false);
      ShowNoTime(true);
      return;
    case Outcome::BadReply:
      engine::Log::Error("Daily reward: {}; no day counts in this visit", answer.why);
      SetIsTimeLoadded(false);
      ShowNoTime(true);
      return;
    case Outcome::NoDateTime:
    case Outcome::UnreadableDateTime:
      // The reply was decoded for these outcomes, so timeData holds a value. The notice is left as
      // it was.
      engine::Log::Error("Daily reward: the reply's datetime {} is not a date and time; no day counts in this visit",
                         QuotedReplyText(answer.timeData->datetime));
      SetIsTimeLoadded(false);
      return;
    case Outcome::NotBelieved:
      engine::Log::Error("Daily reward: the reply's datetime {} is ignored: {}; no day counts in this visit",
                         QuotedReplyText(answer.timeData->datetime), answer.why);
      SetIsTimeLoadded(false);
      return;
    case Outcome::Believed:
      // Has to be stored before SetIsTimeLoadded(true), which runs the daily rules at once and
      // reads the day number from it.
      timeData = *answer.timeData;
      ShowNoTime(false);
      SetIsTimeLoadded(true);
      return;
  }
}

void DailyReward::SetIsTimeLoadded(bool value) {
  isTimeLoadded = value;
  if (value) DailyRewardControl();
}

void DailyReward::DailyRewardControl() {
  // The day number is read before anything changes: a reply without one
  // counts for nothing.
  std::optional<int> today = ParseDayOfYear(timeData.day_of_year);
  if (!today) {
    engine::Log::Error("Daily reward: the reply's day_of_year {} is not a day number; no day counts in this visit",
                       QuotedReplyText(timeData.day_of_year));
    return;
  }
  // A visit's prize and the calendar's new state are stored together.
  engine::store::StoreTransaction visit(dataPool->Store());
  // The rules sit in their own function so that each of its early returns still comes back to the
  // commit.
  CountVisit(*today);
  visit.Commit();
}

// Decides by the difference between today and the last counted day. With 120 stored, 121 is
// consecutive and grants a prize, 123 is a missed day, and 120 again grants nothing. Day 1 after
// day 365 gives -364, which only stores the new day.
void DailyReward::CountVisit(int32_t today) {
  const int32_t T = today;
  const int32_t S = SaveDay();
  engine::store::PrefStore& store = dataPool->Store();

  dailyRewardPanel.SetInfo(dailyStates);

  if (S == 0) {  // the first visit ever
    dailyRewardPanel.panel->SetActive(true);
    AddMoney(kFirstVisitMoney);
    SetSaveDay(T);
    // Marks the tile at the current counter, so it has to come before the increment.
    SaveDailyRewardValue();
    SetDailyDay(DailyDay() + 1);
    return;
  }

  if (T - S == 1) {
    if (store.GetInt(PrefKey::dailyRestart) == 1) {
      // After a missed day the counter is walked up again silently, one step
      // a visit, before the calendar goes on where it stopped.
      if (DailyDay() - 1 < store.GetInt(PrefKey::endDay)) {
        SetDailyDay(DailyDay() + 1);
        return;
      }
      SetDailyDay(DailyDay() - 1);
      store.SetInt(PrefKey::dailyRestart, 0);
    }
    dailyRewardPanel.panel->SetActive(true);
    if (DailyDay() >= kTiles) {
      dailyRewardPanel.SetPlusDay();
      AddMoney(kBonusMoney);
      SetDailyDay(DailyDay() + 1);
      SetSaveDay(T);
      return;
    }
    GrantPrize(DailyDay());
    if (DailyDay() <= 9) SaveDailyRewardValue();
    SetDailyDay(DailyDay() + 1);
    SetSaveDay(T);
    return;
  }

  if (T - S >= 2) {  // a missed day
    dailyRewardPanel.panel->SetActive(false);
    // Remembers where the calendar stopped before the counter is cleared; the walk above needs
    // this as its goal.
    store.SetInt(PrefKey::endDay, DailyDay());
    store.SetInt(PrefKey::dailyRestart, 1);
    SetDailyDay(0);
  }
  // The same day again, or the turn of the year: nothing is granted.
  SetSaveDay(T);
}

// Grants the prize of day counter + 1: counter 2 is the experience of day 3, counter 5 the money
// of day 6, and counter 1 looks up the truck prize of day 2. Counter 0 is paid by CountVisit
// itself. A day without an entry grants nothing.
void DailyReward::GrantPrize(int32_t counter) {
  if (counter <= 0) return;
  if (counter == 2) {
    data::Profil& profile = dataPool->Profil();
    profile.SetXp(profile.Xp() + kDay3Xp);
    if (home.SetProfilUI) home.SetProfilUI();
    return;
  }
  if (counter == 5) {
    AddMoney(kDay6Money);
    return;
  }
  for (const data::CalendarPrize& p : data::CalendarPrizes())
    if (p.day == counter + 1) {
      SetTruckModified(p.truckId, p.guardIndex, p.hornRofIndex, p.colorIndex, p.pictureIndex, p.wheelIndex);
      return;
    }
}

void DailyReward::AddMoney(float amount) {
  data::SaveData& save = dataPool->SaveData();
  // Added as doubles so that the clamp sees the sum before it is narrowed.
  save.SetMoney(data::ClampedAmount(double(save.Money()) + double(amount)));
}

// Writes 2 (granted) at the counter's position and 1 (to claim) after it, keeping what comes
// before. At counter 1, "210000000" becomes "2" + "21" + "0000000". Counter 0 starts a fresh text,
// whatever was stored. The counter must not have been advanced yet.
void DailyReward::SaveDailyRewardValue() {
  int32_t d = DailyDay();
  if (d == 0) {
    SetDailyStateValue("210000000");
    return;
  }
  if (d > 9) return;
  std::string current = DailyStateValue();
  std::string value = current.substr(0, std::min(size_t(d), current.size())) + "21";
  if (size_t(d) + 1 < current.size()) value += current.substr(size_t(d) + 1, size_t(8 - d));
  SetDailyStateValue(value);
}

void DailyReward::SetTruckModified(int32_t truckId, int32_t guardIndex, int32_t hornRofIndex, int32_t colorIndex,
                                   int32_t pictureIndex, int32_t whhelIndex) {
  data::TruckData& trucks = dataPool->TruckData();
  if (!truckModifieds.empty()) {
    // Uses the old selection, so it must run before SetSelectTrukId. Hiding first and showing
    // second also leaves the model visible when both are the same truck. An id outside the list
    // throws.
    truckModifieds.at(size_t(trucks.SelectTrukId()))->SetActive(false);
    truckModifieds.at(size_t(truckId))->SetActive(true);
  }
  // Owned trucks are kept as text, each id followed by a dash, so truck 3 adds "3-". The check
  // keeps an id from being added twice.
  if (!trucks.OwnsTruck(truckId)) trucks.SetBuyTruckValue(trucks.BuyTruckValue() + std::to_string(truckId) + "-");
  trucks.SetSelectTrukId(truckId);
  // Stored as the truck's fitting: 0 is "none" for guard, roof horn and
  // picture, k the part at position k - 1.
  using Part = data::MyEnums::ModifiedState;
  trucks.SaveChoice(Part::Guard, truckId, guardIndex < 0 ? 0 : guardIndex + 1);
  trucks.SaveChoice(Part::HornRof, truckId, hornRofIndex < 0 ? 0 : hornRofIndex + 1);
  // Colour and wheel are stored unshifted, as they have no "none".
  trucks.SaveChoice(Part::Color, truckId, colorIndex);
  trucks.SaveChoice(Part::Picture, truckId, pictureIndex < 0 ? 0 : pictureIndex + 1);
  trucks.SaveChoice(Part::Wheel, truckId, whhelIndex);
}

// A saved day of 0 makes the next counted visit a first visit again. The state text can stay,
// because that visit rewrites it at counter 0.
void DailyReward::MyReset() {
  SetSaveDay(0);
  SetDailyDay(0);
}

// Needs dayInfos to be filled already, and captions only the entries present at the time of the
// call.
void DailyReward::FillRewardDay() {
  for (size_t i = 0; i < dailyRewardPanel.dayInfos.size(); ++i)
    dailyRewardPanel.dayInfos[i].dayText = "Day " + std::to_string(i + 1);
}

void DailyReward::Describe(nlohmann::json& out) const {
  out["dailyTimeLoaded"] = isTimeLoadded;
}

}  // namespace daily

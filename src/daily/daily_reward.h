// The daily reward calendar's rules. Once per visit (one load of the menu
// scene) it asks the world-time service for the day of the year and, on the
// first visit ever and on each consecutive day after, grants that day's prize
// at once: money, experience, or a truck fitted with a set of parts. After the
// eighth day every further consecutive day pays a large bonus. A missed day
// puts the calendar into a restart mode; days are counted only by the
// service's day number, never by the device's clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "daily/daily_reward_panel.h"
#include "daily/daily_state.h"
#include "daily/time_data.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}
namespace data {
class DataPool;
}

namespace daily {

struct WorldTimeAnswer;

class DailyReward : public engine::Component {
 public:
  // What the calendar asks of the home hub.
  struct HomeHub {
    // Redraws the profile strip after experience was added.
    std::function<void()> SetProfilUI;
  };

  DailyReward();

  DailyRewardPanel dailyRewardPanel;
  // The truck models shown in the menu scene, by truck number.
  std::vector<engine::GameObject*> truckModifieds;
  HomeHub home;
  TimeData timeData;
  data::DataPool* dataPool = nullptr;
  const std::string apiUrl;

  bool IsTimeLoadded() const { return isTimeLoadded; }
  // Setting it to true applies the daily rules.
  void SetIsTimeLoadded(bool value);
  const std::vector<DailyState>& DailyStates() const { return dailyStates; }

  // The stored calendar.
  int32_t SaveDay() const;  // day of the year of the last visit that counted; 0 never
  void SetSaveDay(int32_t value);
  int32_t DailyDay() const;  // the position of the next tile to grant
  void SetDailyDay(int32_t value);
  // One character per tile; a missing or one-character text becomes
  // "100000000" (first tile to claim, eight ahead) and is stored.
  std::string DailyStateValue();
  void SetDailyStateValue(const std::string& value);

  void DailyRewardStart();
  // Asks the service again, unless a request is on its way already.
  void RetryTime();
  // A tile was pressed: when the service did not answer the calendar says
  // so on its panel; otherwise it closes.
  void TilePressed();
  // Closes the calendar back to the home hub.
  engine::GameObject* homePanel = nullptr;
  void GetRealDateTimeFromApi();
  void TakeAnswer(const WorldTimeAnswer& answer);
  void DailyRewardControl();
  // The calendar's rules for a visit on day of the year `today`.
  void CountVisit(int32_t today);
  // Marks the current tile granted and the next one to claim.
  void SaveDailyRewardValue();
  // Gives the player truck `truckId` fitted with the given parts (-1 for no
  // guard or roof horn) and makes it the selected truck.
  void SetTruckModified(int32_t truckId, int32_t guardIndex, int32_t hornRofIndex, int32_t colorIndex,
                        int32_t pictureIndex, int32_t whhelIndex);
  void MyReset();
  // Captions every day "Day N", N its place from 1.
  void FillRewardDay();

  void OnStarted() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void GrantPrize(int32_t counter);
  void AddMoney(float amount);

  void ShowNoTime(bool shown);
  bool isTimeLoadded = false;
  bool asking_ = false;
  bool timeFailed_ = false;  // the last request had no usable reply
  std::vector<DailyState> dailyStates;
};

}  // namespace daily

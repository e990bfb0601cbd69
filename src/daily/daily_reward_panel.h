// The daily calendar's view: eight day tiles, and the bonus day that is
// drawn on the eighth once the calendar has been walked through.
#pragma once

#include <vector>

#include "daily/daily_state.h"
#include "daily/day_info.h"
#include "daily/day_panel.h"
#include "data/sprite.h"

namespace engine {
class GameObject;
}

namespace daily {

class DailyRewardPanel {
 public:
  engine::GameObject* panel = nullptr;
  std::vector<DayPanel> dayPanels;  // eight tiles
  std::vector<DayInfo> dayInfos;    // one per tile, then the bonus day
  data::Sprite blueBg;
  data::Sprite greenBg;
  // "No connection to the time service" and its retry button, shown while
  // the calendar has no reply to count days by.
  engine::GameObject* noTimeNotice = nullptr;

  const std::vector<DailyState>& DailyStates() const { return dailyStates; }

  // Draws every tile from `states`, one state per tile.
  void SetInfo(const std::vector<DailyState>& states);
  // The bonus day on the eighth tile, to be claimed.
  void SetPlusDay();

 private:
  std::vector<DailyState> dailyStates;
};

}  // namespace daily

/*
 * Hands each tile its info and state by index; `at` throws when either list is shorter than the
 * tiles.
 */
#include "daily/daily_reward_panel.h"

namespace daily {

void DailyRewardPanel::SetInfo(const std::vector<DailyState>& states) {
  dailyStates = states;
  for (size_t i = 0; i < dayPanels.size(); ++i)
    dayPanels[i].SetInfo(dayInfos.at(i), dailyStates.at(i), greenBg, blueBg);
}

// Index 8 is the ninth info, the bonus day; the kept states stay as they were.
void DailyRewardPanel::SetPlusDay() { dayPanels.at(7).SetInfo(dayInfos.at(8), DailyState::Give, greenBg, blueBg); }

}  // namespace daily

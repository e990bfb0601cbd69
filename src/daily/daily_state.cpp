/*
 * Decodes saved calendar text one character at a time, so "2210" becomes Ok, Ok, Give, Take.
 */
#include "daily/daily_state.h"

namespace daily {

std::vector<DailyState> ParseDailyStates(std::string_view text) {
  std::vector<DailyState> states;
  for (char c : text) {
    if (c == '2')
      states.push_back(DailyState::Ok);
    else if (c == '1')
      states.push_back(DailyState::Give);
    else if (c == '0')
      states.push_back(DailyState::Take);
  }
  return states;
}

}  // namespace daily

// The keys of the daily reward calendar, which the daily reward reads and
// writes straight through the preference store. Mind the mixed
// capitalisation: keys are case-sensitive.
#pragma once

#include <string>

class PrefKey {
 public:
  static inline const std::string saveDay = "SaveDay";
  static inline const std::string dailyDay = "DailyDay";
  static inline const std::string dailyState = "dailyState";
  static inline const std::string dailyRestart = "dailyRestart";
  static inline const std::string endDay = "endDay";
};

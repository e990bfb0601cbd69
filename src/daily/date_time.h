// Wall-clock date-times without a time zone: the date and time of day as a
// clock on the wall shows them, to the microsecond.
#pragma once

#include <chrono>
#include <string>

namespace daily {

using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// The device's local date-time now.
DateTime DeviceNow();

// "2020-12-31 23:59:59" (fractions of a second dropped).
std::string FormatDateTime(DateTime dateTime);

// A date-time from its parts, for tests and tools; no range checks.
DateTime MakeDateTime(int year, unsigned month, unsigned day, int hours = 0, int minutes = 0, int seconds = 0);

}  // namespace daily

/*
 * Turns the device clock, or separate parts, into zone-free date-times, and formats them by
 * splitting off whole days.
 */
#include "daily/date_time.h"

#include <fmt/format.h>

#include <ctime>

namespace daily {

using namespace std::chrono;

DateTime DeviceNow() {
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Adding the zone's offset turns UTC into wall-clock time: 23:30 UTC at +3600 seconds reads
  // 00:30 the next day.
  return DateTime{duration_cast<microseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff)};
}

std::string FormatDateTime(DateTime dateTime) {
  // floor rounds to the earlier midnight, so the remaining time of day is not negative even before
  // 1970.
  auto day = floor<days>(dateTime);
  year_month_day ymd{day};
  hh_mm_ss<seconds> time{floor<seconds>(dateTime - day)};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(ymd.year()), unsigned(ymd.month()),
                     unsigned(ymd.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime MakeDateTime(int year, unsigned month, unsigned day, int hours, int minutes, int secs) {
  local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  // Hours past 23 carry over: 25 gives 01:00 on the next day.
  return DateTime{date.time_since_epoch() + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
                  std::chrono::seconds{secs}};
}

}  // namespace daily

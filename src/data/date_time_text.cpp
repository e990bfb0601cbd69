/*
 * Converts a date-time to fixed-width text and back, both ways limited to years 1 to 9999.
 */
#include "data/date_time_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace data {

std::string FormatDateTime(DateTime time) {
  using namespace std::chrono;
  time = std::clamp(time, kZeroDateTime, kLastDateTime);
  // floor rounds down even before 1970, so the time of day is never negative: one hour before the
  // epoch becomes 1969-12-31 and 23 hours.
  local_days day = floor<days>(time);
  year_month_day ymd{day};
  hh_mm_ss<seconds> tod{floor<seconds>(time - day)};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(ymd.year()), unsigned(ymd.month()),
                     unsigned(ymd.day()), tod.hours().count(), tod.minutes().count(), tod.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  // yyyy-MM-dd HH:mm:ss
  static constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    // After this loop number() can meet only digits, so it needs no check of its own.
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto number = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  year_month_day ymd{year{number(0, 4)}, month{unsigned(number(5, 2))}, day{unsigned(number(8, 2))}};
  int h = number(11, 2), m = number(14, 2), s = number(17, 2);
  // ok() refuses dates such as 2023-02-29. Year 0000 fits the shape but lies before kZeroDateTime.
  if (!ymd.ok() || int(ymd.year()) < 1 || h > 23 || m > 59 || s > 59) return std::nullopt;
  return DateTime{local_days{ymd} + hours{h} + minutes{m} + seconds{s}};
}

}  // namespace data

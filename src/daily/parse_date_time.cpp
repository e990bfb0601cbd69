/*
 * Reads a date at fixed positions, then scans for the first time of day, and gives a result only
 * if both are real. The helpers work by offset: Digits checks length and characters, after which
 * Number can convert without checks of its own. No zone conversion is done.
 */
#include "daily/parse_date_time.h"

namespace daily {
namespace {

bool Digits(std::string_view s, size_t at, size_t count) {
  if (at + count > s.size()) return false;
  for (size_t i = at; i < at + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

int Number(std::string_view s, size_t at, size_t count) {
  int n = 0;
  for (size_t i = at; i < at + count; ++i) n = n * 10 + (s[i] - '0');
  return n;
}

// Needs at + 8 <= s.size(), which the caller's loop keeps; the colons are indexed without a length
// check.
bool TimeAt(std::string_view s, size_t at) {
  return Digits(s, at, 2) && s[at + 2] == ':' && Digits(s, at + 3, 2) && s[at + 5] == ':' && Digits(s, at + 6, 2);
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view s) {
  // The date, at the very start.
  if (!(s.size() >= 10 && Digits(s, 0, 4) && s[4] == '-' && Digits(s, 5, 2) && s[7] == '-' && Digits(s, 8, 2))) return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year{Number(s, 0, 4)}, std::chrono::month(unsigned(Number(s, 5, 2))),
                                   std::chrono::day(unsigned(Number(s, 8, 2)))};
  // Refuses well-formed digits that name no real day, such as 2021-02-29.
  if (!date.ok()) return std::nullopt;
  // The time of day: the first hh:mm:ss anywhere; none can start before the
  // day's digits.
  for (size_t at = 8; at + 8 <= s.size(); ++at) {
    if (!TimeAt(s, at)) continue;
    int hours = Number(s, at, 2), minutes = Number(s, at + 3, 2), seconds = Number(s, at + 6, 2);
    // The first match decides: 24:00:00 or 23:59:60 ends the search instead of moving on to a
    // later time.
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return DateTime{std::chrono::local_days{date}.time_since_epoch() + std::chrono::hours{hours} +
                    std::chrono::minutes{minutes} + std::chrono::seconds{seconds}};
  }
  return std::nullopt;
}

}  // namespace daily

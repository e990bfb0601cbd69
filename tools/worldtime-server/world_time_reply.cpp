/*
 * Splits a moment into whole seconds and microseconds, breaks the seconds down in local time and
 * in UTC, and builds the JSON reply from both. The helpers format the stamps and offsets and name
 * the zone.
 */
#include "world_time_reply.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace worldtime_server {
namespace {

// The sign is taken off before dividing: -12600 gives '-', 3 hours and 30 minutes, so "-03:30".
std::string Stamp(const std::tm& t, long micros, long offsetSeconds) {
  char sign = offsetSeconds < 0 ? '-' : '+';
  long off = std::labs(offsetSeconds);
  char text[128];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%06ld%c%02ld:%02ld", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, micros, sign, off / 3600, off % 3600 / 60);
  return text;
}

std::string Offset(long offsetSeconds) {
  char sign = offsetSeconds < 0 ? '-' : '+';
  long off = std::labs(offsetSeconds);
  char text[48];
  std::snprintf(text, sizeof text, "%c%02ld:%02ld", sign, off / 3600, off % 3600 / 60);
  return text;
}

// An empty TZ counts as unset, and the leading colon POSIX allows is dropped.
std::string ZoneName() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) return tz[0] == ':' ? tz + 1 : tz;
  return "localtime";
}

}  // namespace

nlohmann::json MakeWorldTimeReply(std::chrono::system_clock::time_point moment, const std::string& clientIp) {
  using namespace std::chrono;
  auto sinceEpoch = duration_cast<microseconds>(moment.time_since_epoch());
  // floor keeps the microseconds from going negative before 1970: -0.25 s becomes second -1 and
  // 750000.
  auto whole = floor<seconds>(sinceEpoch);
  long micros = long((sinceEpoch - whole).count());
  std::time_t t = std::time_t(whole.count());
  std::tm local{}, utc{};
  localtime_r(&t, &local);
  gmtime_r(&t, &utc);
  long offset = local.tm_gmtoff;
  bool dst = local.tm_isdst > 0;
  // tm_gmtoff already includes summer time, so 7200 splits into 3600 here and a raw_offset of
  // 3600.
  long dstOffset = dst ? 3600 : 0;
  char week[8];
  std::strftime(week, sizeof week, "%V", &local);

  return {
      {"datetime", Stamp(local, micros, offset)},
      {"abbreviation", local.tm_zone ? local.tm_zone : ""},
      {"client_ip", clientIp},
      {"day_of_week", local.tm_wday},
      {"day_of_year", local.tm_yday + 1},
      {"dst", dst},
      {"dst_from", nullptr},
      {"dst_offset", dstOffset},
      {"dst_until", nullptr},
      {"raw_offset", offset - dstOffset},
      {"timezone", ZoneName()},
      {"unixtime", (long long)t},
      {"utc_datetime", Stamp(utc, micros, 0)},
      {"utc_offset", Offset(offset)},
      {"week_number", std::atoi(week)},
  };
}

}  // namespace worldtime_server

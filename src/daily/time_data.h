// The world-time service's reply: a JSON object with these fields. Each is
// kept as text (a number or a boolean as its JSON text); a missing or null
// field stays empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace daily {

struct TimeData {
  std::string datetime;
  std::string abbreviation;
  std::string client_ip;
  std::string day_of_week;
  std::string day_of_year;
  std::string dst;
  std::string dst_from;
  std::string dst_offset;
  std::string dst_until;
  std::string raw_offset;
  std::string timezone;
  std::string unixtime;
  std::string utc_datetime;
  std::string utc_offset;
  std::string week_number;
};

// Nullopt, with the reason in `error`, when the body is not a JSON object.
std::optional<TimeData> DecodeTimeData(std::string_view body, std::string& error);

// `day_of_year` as a number: a plain decimal from 1 to 366, else nullopt.
std::optional<int> ParseDayOfYear(std::string_view dayOfYear);

}  // namespace daily

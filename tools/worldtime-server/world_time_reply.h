// The world-time reply for one moment, in the machine's time zone.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

namespace worldtime_server {

// The fifteen fields: datetime ("2020-12-31T23:59:59.000000+01:00"),
// abbreviation, client_ip, day_of_week (0 = Sunday), day_of_year (1-366),
// dst, dst_from and dst_until (null: not known here), dst_offset, raw_offset
// and unixtime (seconds), timezone, utc_datetime, utc_offset ("+01:00"),
// week_number (ISO 8601).
nlohmann::json MakeWorldTimeReply(std::chrono::system_clock::time_point moment, const std::string& clientIp);

}  // namespace worldtime_server

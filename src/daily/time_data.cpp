/*
 * Turns a reply body into text fields, and the day of the year into a number. DecodeTimeData
 * refuses a body by size, then syntax, then shape, and writes `error` only when it refuses; after
 * that Read fills the fields one by one. No field is required here, so a caller has to check for
 * empty ones.
 */
#include "daily/time_data.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/net/http_client.h"

namespace daily {
namespace {

void Read(const nlohmann::json& reply, const char* name, std::string& field) {
  auto it = reply.find(name);
  if (it == reply.end() || it->is_null()) return;
  // A string is taken without its quotes; other values become their JSON text, so 366 gives "366"
  // and true gives "true". Replace mode keeps dump from throwing on invalid UTF-8.
  field = it->is_string() ? it->get<std::string>()
                          : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<TimeData> DecodeTimeData(std::string_view body, std::string& error) {
  if (body.size() > engine::net::kMaxReplyBytes) {
    error = "the reply is larger than " + std::to_string(engine::net::kMaxReplyBytes / 1024) + " KiB";
    return std::nullopt;
  }
  // With exceptions off, bad JSON yields a discarded value, which must be tested for before the
  // reply is used.
  nlohmann::json reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (reply.is_discarded()) {
    error = "the reply is not JSON";
    return std::nullopt;
  }
  if (!reply.is_object()) {
    error = "the reply is not a JSON object";
    return std::nullopt;
  }
  TimeData d;
  Read(reply, "datetime", d.datetime);
  Read(reply, "abbreviation", d.abbreviation);
  Read(reply, "client_ip", d.client_ip);
  Read(reply, "day_of_week", d.day_of_week);
  Read(reply, "day_of_year", d.day_of_year);
  Read(reply, "dst", d.dst);
  Read(reply, "dst_from", d.dst_from);
  Read(reply, "dst_offset", d.dst_offset);
  Read(reply, "dst_until", d.dst_until);
  Read(reply, "raw_offset", d.raw_offset);
  Read(reply, "timezone", d.timezone);
  Read(reply, "unixtime", d.unixtime);
  Read(reply, "utc_datetime", d.utc_datetime);
  Read(reply, "utc_offset", d.utc_offset);
  Read(reply, "week_number", d.week_number);
  return d;
}

std::optional<int> ParseDayOfYear(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int day = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), day);
  // from_chars stops at the first non-digit, so the end check refuses "36x"; "-5" parses but fails
  // the range check, and "007" passes as 7.
  if (ec != std::errc() || end != text.data() + text.size() || day < 1 || day > 366) return std::nullopt;
  return day;
}

}  // namespace daily

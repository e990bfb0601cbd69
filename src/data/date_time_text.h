// The date-time text of the driver job's start: "yyyy-MM-dd HH:mm:ss",
// which reads back to the second.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// A calendar date and time of day, to the second, without a time zone.
using DateTime = std::chrono::sys_seconds;

// The zero date-time: the start of year 1.
inline constexpr DateTime kZeroDateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

std::string FormatDateTime(DateTime time);
// nullopt unless the text is exactly that pattern with a real date and time.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace data

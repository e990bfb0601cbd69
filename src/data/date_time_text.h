// The date-time text of the driver job's start: "yyyy-MM-dd HH:mm:ss",
// which reads back to the second.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// A wall-clock date and time without a time zone (the world clock's type).
// The stored text keeps it to the second.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// The zero date-time: the start of year 1.
inline constexpr DateTime kZeroDateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

// The last date-time the text holds: 9999-12-31 23:59:59.
inline constexpr DateTime kLastDateTime{std::chrono::local_days{std::chrono::year{9999} / 12 / 31} +
                                        std::chrono::seconds{86399}};

// Fractions of a second are dropped; a time outside year 1 to 9999 is
// written as the nearest end of that range, so that it reads back.
std::string FormatDateTime(DateTime time);
// nullopt unless the text is exactly that pattern with a real date and time.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace data

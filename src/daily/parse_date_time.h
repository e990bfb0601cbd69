// Reads the world-time service's `datetime` text.
#pragma once

#include <optional>
#include <string_view>

#include "daily/date_time.h"

namespace daily {

// The date is the "YYYY-MM-DD" the text starts with; the time of day is the
// first "hh:mm:ss" in it. Anything else (the 'T', fractions of a second, the
// offset from UTC) is ignored: the result is the wall-clock time the service
// reports, so "2020-12-31T23:59:59.999+01:00" reads as 2020-12-31 23:59:59.
// Nullopt when either part is missing or names no real date or time.
std::optional<DateTime> ParseDateTime(std::string_view datetime);

}  // namespace daily

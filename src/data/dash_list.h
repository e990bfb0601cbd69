// The dash list: decimal integers, each followed by "-" ("3-0-" is [3, 0],
// the empty text is []). The piece after the last "-" is dropped, so "3-5"
// reads as [3].
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// Throws std::invalid_argument naming the first piece that is not a 32-bit
// decimal number.
std::vector<int32_t> ParseDashList(std::string_view text);
// Every piece, nullopt where it is not a number (reading a damaged store).
std::vector<std::optional<int32_t>> ParseDashListElements(std::string_view text);
std::string FormatDashList(const std::vector<int32_t>& list);

}  // namespace data

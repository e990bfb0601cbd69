// What a tile of the daily calendar stands for, and its one-character stored
// form: "0" a tile still ahead, "1" the tile to be claimed, "2" one granted.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace daily {

enum class DailyState : int32_t { Take = 0, Give = 1, Ok = 2 };

// The states of a stored text, in order; characters other than 0, 1 and 2
// are skipped.
std::vector<DailyState> ParseDailyStates(std::string_view text);

}  // namespace daily

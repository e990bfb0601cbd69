/*
 * Turns reward states into names and back through one table, so both directions share the same
 * spelling.
 */
#include "ads/reward_state.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ads {
namespace {

constexpr std::array<std::pair<RewardState, std::string_view>, 4> kNames{{
    {RewardState::None, "None"},
    {RewardState::X2, "X2"},
    {RewardState::Restart, "Restart"},
    {RewardState::AddMoney, "AddMoney"},
}};

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts keep negative char values out of std::tolower, where they are undefined.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string_view RewardStateName(RewardState state) {
  for (auto& [value, name] : kNames)
    if (value == state) return name;
  return "Unknown";
}

std::optional<RewardState> ParseRewardState(std::string_view text) {
  for (auto& [value, name] : kNames)
    if (SameLetters(text, name)) return value;
  // Exactly one digit counts: "3" gives AddMoney, while "03", "4" and an empty text give nothing.
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') return RewardState(text[0] - '0');
  return std::nullopt;
}

}  // namespace ads

// The kind of reward a rewarded-ad request asks for. The value is what the
// requester passes with its request; the grant is decided from it alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

enum class RewardState : int32_t {
  None = 0,      // nothing
  X2 = 1,        // nothing; a log line
  Restart = 2,   // the Restart callback
  AddMoney = 3,  // 500 money, then the SetUIMoney callback
};

std::string_view RewardStateName(RewardState state);
// "None", "X2", "Restart", "AddMoney" (case-insensitive), or the number 0..3.
std::optional<RewardState> ParseRewardState(std::string_view text);

}  // namespace ads

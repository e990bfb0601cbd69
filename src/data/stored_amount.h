// Amounts the player's records hold (money, experience, pay): finite and
// within the range of a 32-bit integer, so that every screen can show them
// as whole numbers. Sums of stored amounts are worked out in 64 bits or in
// double and clamped, never wrapped.
#pragma once

#include <cstdint>
#include <string>

namespace data {

// The largest float that a 32-bit integer holds.
inline constexpr float kMaxAmount = 2147483520.0f;
inline constexpr float kMinAmount = -2147483648.0f;

// `value` clamped into range; not a number reads as 0.
float ClampedAmount(double value);
// A stored amount as read: one that is not finite reads as 0 and one out of
// range is clamped, each logged with the key.
float CheckedAmount(const std::string& key, float stored);
// `amount` + `delta` (a difference of stored integers, worked out in 64 bits).
float AddAmount(float amount, int64_t delta);
// A 64-bit difference narrowed to 32 bits, clamped.
int32_t ClampedInt32(int64_t value);

}  // namespace data

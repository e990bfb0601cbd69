/*
 * Forces amounts into the range a 32-bit integer can hold, before they are narrowed.
 */
#include "data/stored_amount.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace data {

float ClampedAmount(double value) {
  // NaN needs its own test because clamp would return it unchanged.
  if (std::isnan(value)) return 0.0f;
  return float(std::clamp(value, double(kMinAmount), double(kMaxAmount)));
}

float CheckedAmount(const std::string& key, float stored) {
  // Infinity becomes 0 here, whereas ClampedAmount alone would turn it into the nearest limit.
  if (!std::isfinite(stored)) {
    engine::Log::Warning("Stored '{}' holds {}, which is not a finite number; it reads as 0", key, stored);
    return 0.0f;
  }
  float clamped = ClampedAmount(stored);
  if (clamped != stored)
    engine::Log::Warning("Stored '{}' holds {}, outside the range of amounts; it reads as {}", key, stored, clamped);
  return clamped;
}

// Adding in double and clamping before the narrowing means 2147483520 plus 1000 gives 2147483520.
float AddAmount(float amount, int64_t delta) { return ClampedAmount(double(amount) + double(delta)); }

int32_t ClampedInt32(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace data

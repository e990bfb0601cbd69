// Tags the trip's trigger volumes answer to.
#pragma once

namespace trip {

inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kTrailerTag = "Trailer";
inline constexpr const char* kFuelTag = "Fuel";

}  // namespace trip

// Where a trip stands, for the console and the tests.
#pragma once

#include <string_view>

namespace trip {

enum class TripState { Created, Running, Coupled, DeliveryChoice, Parking, Paused, BigMap, Completed, Failed };

std::string_view TripStateName(TripState state);

}  // namespace trip

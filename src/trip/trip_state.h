// Where a trip stands, for the console and the tests.
#pragma once

#include <string_view>

namespace trip {

enum class TripState { Created, Running, Coupled, DeliveryChoice, Parking, Paused, BigMap, Completed, Failed };

std::string_view TripStateName(TripState state);

// Which rule ended a failed trip.
enum class FailReason { None, TimeUp, TruckWrecked, TrailerWrecked };

// The failure panel's line for a reason ("TIME IS UP"); empty for None.
std::string_view FailReasonText(FailReason reason);
// The console's word for a reason ("time up").
std::string_view FailReasonName(FailReason reason);

}  // namespace trip

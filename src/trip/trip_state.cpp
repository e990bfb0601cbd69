/*
 * Maps trip states and fail reasons to fixed text. The views point at string literals, so they
 * stay valid for the whole run. The switches have no default, which lets compiler warnings point
 * out an enumerator left without a case.
 */
#include "trip/trip_state.h"

namespace trip {

std::string_view TripStateName(TripState state) {
  switch (state) {
    case TripState::Created: return "created";
    case TripState::Running: return "running";
    case TripState::Coupled: return "coupled";
    case TripState::DeliveryChoice: return "delivery choice";
    case TripState::Parking: return "parking";
    case TripState::Paused: return "paused";
    case TripState::BigMap: return "big map";
    case TripState::Completed: return "completed";
    case TripState::Failed: return "failed";
  }
  // Reached only by a value outside the enumerators, such as a bad cast.
  return "unknown";
}

std::string_view FailReasonText(FailReason reason) {
  switch (reason) {
    case FailReason::None: return "";
    case FailReason::TimeUp: return "TIME IS UP";
    case FailReason::TruckWrecked: return "TRUCK WRECKED";
    case FailReason::TrailerWrecked: return "TRAILER WRECKED";
  }
  // The fallback matches None, so an unexpected value shows no text.
  return "";
}

std::string_view FailReasonName(FailReason reason) {
  switch (reason) {
    case FailReason::None: return "none";
    case FailReason::TimeUp: return "time up";
    case FailReason::TruckWrecked: return "truck wrecked";
    case FailReason::TrailerWrecked: return "trailer wrecked";
  }
  return "none";
}

}  // namespace trip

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
  return "unknown";
}

}  // namespace trip

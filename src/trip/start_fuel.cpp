/*
 * Adds up the fuel for both legs on top of the reserve and caps the sum at the tank's capacity.
 */
#include "trip/start_fuel.h"

#include <algorithm>

#include "trip/fuel_stop_route.h"

namespace trip {

float StartFuelFloor(const world::WorldModel& world, const TripLeg& toTrailer, const TripLeg& toDropoff, float powerKw,
                     float capacity) {
  float need = kReserveShare * capacity;
  for (const auto& [leg, towing] : {std::pair<const TripLeg&, bool>{toTrailer, false}, {toDropoff, true}}) {
    if (!leg.found) continue;
    FuelStopLegs via = ViaFuelStop(world, leg, leg.metres);
    need += StretchLitres(via.found ? via.toStop : leg, powerKw, towing);
    // The truck can refill here, so a station before the trailer leaves the towed leg out of the
    // sum.
    if (via.found) break;
  }
  return std::min(need, capacity);
}

}  // namespace trip

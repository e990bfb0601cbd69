// The least fuel a trip starts with. The tank carries over from the last
// trip, and a trip that ended nearly dry could leave too little to reach
// any fuel station on the next one; the yard tops the tank up to what the
// planned way needs to the first station it passes (or to the drop-off
// when it passes none), with the autopilot's reserve to spare.
#pragma once

#include "trip/trip_route.h"

namespace trip {

// Litres, at most `capacity`: what a truck of `powerKw` needs to drive
// `toTrailer` untowed and `toDropoff` towed as far as the first fuel station
// on either, reserve included. Legs that were not found count for nothing.
float StartFuelFloor(const world::WorldModel& world, const TripLeg& toTrailer, const TripLeg& toDropoff, float powerKw,
                     float capacity);

}  // namespace trip

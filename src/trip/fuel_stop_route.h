// A detour through a fuel station for the trip autopilot: a leg split into
// the way into the station's lay-by, ending in its "Fuel" trigger, and the
// way on from there back onto the carriageway and to the leg's end.
#pragma once

#include "trip/trip_route.h"
#include "trip/world_model.h"

namespace trip {

struct FuelStopLegs {
  bool found = false;
  int station = -1;  // index into WorldModel::fuelStations
  TripLeg toStop;    // ends standing in the station's trigger
  TripLeg onward;    // from there to where the leg ended
};

// The first fuel station beside the leg's way, on the carriageway the leg
// drives, no further than `reachMetres` along it; not found when there is
// none.
FuelStopLegs ViaFuelStop(const WorldModel& world, const TripLeg& leg, float reachMetres);

}  // namespace trip

// The trip autopilot's refuel planning: what a stretch is expected to burn,
// and a detour through a fuel station, a leg split into the way into the
// station's lay-by, ending in its "Fuel" trigger, and the way on from there
// back onto the carriageway and to the leg's end.
#pragma once

#include "trip/trip_route.h"
#include "world/world_model.h"

namespace trip {

// What the rig draws on average at the autopilot's pace, kW: with the
// truck's rated power it gives the fuel a stretch is expected to need.
inline constexpr float kAverageLoadKw = 85;
// The tank share kept in hand at the end of a stretch.
inline constexpr float kReserveShare = 0.12f;

// Litres a truck of `powerKw` is expected to burn driving `leg`, reckoned a
// tenth longer than on paper as the job timers do; no reserve included.
float StretchLitres(const TripLeg& leg, float powerKw, bool towing);

struct FuelStopLegs {
  bool found = false;
  int station = -1;  // index into WorldModel::fuelStations
  TripLeg toStop;    // ends standing in the station's trigger
  TripLeg onward;    // from there to where the leg ended
};

// The first fuel station beside the leg's way, on the carriageway the leg
// drives, no further than `reachMetres` along it; not found when there is
// none.
FuelStopLegs ViaFuelStop(const world::WorldModel& world, const TripLeg& leg, float reachMetres);

}  // namespace trip

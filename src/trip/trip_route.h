// The ways the trip autopilot drives, as waypoints with a speed each: from
// the start point to the pick-up site's attach zone, from the coupled
// trailer to the drop-off site's arrival zone, and from there into the
// forward bay. Roads come from the road graph's shortest paths on the route
// variant's motorways, kept to the right-hand lane; the yards have fixed
// manoeuvres of their own.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "world/world_model.h"
#include "vehicle/autopilot.h"

namespace trip {

struct RoutePoint {
  engine::Vec3 position;
  float speedKmh = 0;  // the most to drive at this point, braking for what follows
};

struct TripLeg {
  bool found = false;
  std::vector<RoutePoint> points;
  float metres = 0;
};

// From the kind's start point of `city` to beside the trailer on pick-up
// site `pickup`, the truck's rear in the attach zone.
TripLeg LegToTrailer(const world::WorldModel& world, int city, world::JobKind kind, int pickup, int route);
// From the coupled trailer out of the pick-up yard to the drop-off site's
// arrival zone.
TripLeg LegToDropoff(const world::WorldModel& world, int startCity, int pickup, int finishCity, int dropoff, int route);
// From the arrival zone nose first into the forward bay (Parks[0]), trailer
// last, to where the truck stands with any trailer.
TripLeg LegIntoForwardBay(const world::WorldModel& world, int city, int dropoff);

std::vector<vehicle::Waypoint> Waypoints(const TripLeg& leg);

// Lowers each point's speed so the rig can brake, at the autopilot's gentle
// rate, to the speed of every point that follows.
void BrakeAhead(std::vector<RoutePoint>& points);

// Seconds to drive a leg at its points' speeds, accelerating and braking
// included in those speeds.
float DriveSeconds(const TripLeg& leg);
// Seconds the autopilot needs for a whole trip: start point to the trailer,
// then to the drop-off's arrival zone; negative when the roads do not join.
float TripDriveSeconds(const world::WorldModel& world, int startCity, world::JobKind kind, int pickup, int finishCity, int dropoff,
                       int route);
// Minutes a job's timer allows for a trip the autopilot drives in
// `driveSeconds`, so that a person on the keys who follows the guide makes
// it: half as long again for the drive (a loaded rig pulls away slowly and a
// person takes the junctions and bends below the autopilot's speeds) and
// two and a half minutes for lining up to couple, the delivery choice and
// backing into the bay, which the timer counts too.
float MinutesForAPerson(float driveSeconds);

}  // namespace trip

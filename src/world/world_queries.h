// What the catalogue and the trip ask of the world: which route variant
// serves two cities, whether a job can be driven, which sites suit which kind
// of job (the catalogue's `TakeTrailers` and `PutTrailers`), and how far each
// trip drives.
#pragma once

#include <string>
#include <vector>

#include "world/world_model.h"

namespace world {

// The motorways a route variant opens, as a mask for ShortestPath().
std::vector<bool> OpenMotorways(const WorldModel& world, const RouteVariant& route);

// The variant authored for this pair of cities (either way round); failing
// that, the first variant whose roads join them; -1 if none does.
int RouteVariantFor(const WorldModel& world, int startCity, int finishCity);

// Empty when a job from `startCity` to `finishCity` of `kind` on route
// variant `roadsAndCars` can be driven: both cities exist, each has a site
// for the kind, and the variant's roads join them. Otherwise the reason.
std::string CheckJob(const WorldModel& world, int startCity, int finishCity, JobKind kind, int roadsAndCars);

// The site positions of one city that suit each kind of job.
struct SiteLists {
  std::string CityName;
  std::vector<int> TillMissiionIndexs;
  std::vector<int> VehicleMissiionIndexs;
};
std::vector<SiteLists> TakeTrailers(const WorldModel& world);  // pick-up sites, by city index
std::vector<SiteLists> PutTrailers(const WorldModel& world);   // drop-off sites, by city index

// Driving distance of one trip: from the kind's start point to the pick-up
// site, then to the drop-off site, on the variant's roads.
struct TripDistance {
  int route = -1;
  int startCity = -1;
  int finishCity = -1;
  JobKind kind = JobKind::Till;
  int pickup = -1;
  int dropoff = -1;
  float metres = 0;  // negative when the roads do not join them
};
// Every trip each variant can carry, both ways round.
std::vector<TripDistance> TripDistances(const WorldModel& world);
std::vector<TripDistance> TripDistances(const WorldModel& world, const RouteVariant& route, int startCity, int finishCity);

// The road distance a job drives: the shortest of its trips (start point,
// pick-up, drop-off) on the variant's roads; negative when none is drivable
// or the route or a city is not in the world.
float JobRoadMetres(const WorldModel& world, int route, int startCity, int finishCity, JobKind kind);

// Minutes to drive `metres` at a steady 70 km/h with 30 % to spare.
float MinutesAt70WithSpare(float metres);

}  // namespace world

/*
 * Estimates the fuel a leg will burn and splits a leg at the first fuel station lay-by on its
 * right. ViaFuelStop matches both lay-by ends to leg points, drops stations that fail the
 * distance, side or reach tests, and keeps the one entered earliest. Both halves then pass through
 * Made, which measures them and runs BrakeAhead over their points.
 */
#include "trip/fuel_stop_route.h"

#include <algorithm>
#include <limits>

#include "world/geometry_2d.h"
#include "vehicle/fuel_tank.h"

namespace trip {

using engine::Vec3;
using world::Flat;
using world::FuelStation;
using world::Length2;
using world::RightOf;
using world::WorldModel;

namespace {

constexpr float kLayByKmh = 25;
constexpr float kOnWay = 6;  // metres: a lay-by end this close to the way's point joins it

// The strict comparison keeps the earliest of equally near points. An empty list gives index 0
// with the largest float as distance.
size_t Nearest(const std::vector<RoutePoint>& points, Vec3 p, float& distance) {
  size_t best = 0;
  distance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < points.size(); ++i)
    if (float d = Length2(Flat(points[i].position - p)); d < distance) distance = d, best = i;
  return best;
}

TripLeg Made(std::vector<RoutePoint> points) {
  TripLeg leg;
  for (size_t i = 0; i + 1 < points.size(); ++i) leg.metres += Length2(Flat(points[i + 1].position - points[i].position));
  BrakeAhead(points);
  leg.found = points.size() >= 2;
  leg.points = std::move(points);
  return leg;
}

}  // namespace

float StretchLitres(const TripLeg& leg, float powerKw, bool towing) {
  float perSecond = vehicle::FuelTank::LitresPerHour(powerKw, kAverageLoadKw, towing) / 3600.0f;
  return perSecond * DriveSeconds(leg) * 1.1f;
}

FuelStopLegs ViaFuelStop(const WorldModel& world, const TripLeg& leg, float reachMetres) {
  FuelStopLegs best;
  if (leg.points.size() < 2) return best;
  size_t bestEntry = leg.points.size();
  for (size_t s = 0; s < world.fuelStations.size(); ++s) {
    const FuelStation& station = world.fuelStations[s];
    if (station.layBy < 0 || size_t(station.layBy) >= world.roads.size()) continue;
    std::vector<Vec3> layBy = world.roads[size_t(station.layBy)].centre;
    if (layBy.size() < 2) continue;
    float dFront = 0, dBack = 0;
    size_t front = Nearest(leg.points, layBy.front(), dFront);
    size_t back = Nearest(leg.points, layBy.back(), dBack);
    // Equal indices would leave no stretch of the way from which to take a driving direction.
    if (dFront > kOnWay || dBack > kOnWay || front == back) continue;
    // A lay-by stored against the driving direction is turned round, so that the code below can
    // rely on front < back.
    if (front > back) {
      std::reverse(layBy.begin(), layBy.end());
      std::swap(front, back);
    }
    // The lay-by must lie on the right of the way, beside the carriageway driven.
    Vec3 along = leg.points[back].position - leg.points[front].position;
    along.y = 0;
    Vec3 stop = station.trigger.box.centre;
    Vec3 mid = leg.points[(front + back) / 2].position;
    if (along.Length() < 1 || engine::Dot(stop - mid, RightOf(along.Normalized())) <= 0) continue;
    float metres = 0;
    for (size_t i = 0; i < front; ++i) metres += Length2(Flat(leg.points[i + 1].position - leg.points[i].position));
    // On an equal entry point the station listed first stays.
    if (metres > reachMetres || front >= bestEntry) continue;

    // Into the lay-by up to the trigger's middle, then on out of it.
    size_t stopAt = 0;
    float dStop = std::numeric_limits<float>::max();
    for (size_t i = 0; i < layBy.size(); ++i)
      if (float d = Length2(Flat(layBy[i] - stop)); d < dStop) dStop = d, stopAt = i;
    // The leg point at `front` stands in for the lay-by's first point, so the loop below starts at
    // 1.
    std::vector<RoutePoint> in(leg.points.begin(), leg.points.begin() + long(front) + 1);
    for (size_t i = 1; i <= stopAt; ++i) in.push_back({layBy[i], kLayByKmh});
    in.back().speedKmh = 1;
    std::vector<RoutePoint> out;
    // The lay-by's last point is left out because the leg point at `back` takes its place.
    for (size_t i = stopAt; i + 1 < layBy.size(); ++i) out.push_back({layBy[i], kLayByKmh});
    out.insert(out.end(), leg.points.begin() + long(back), leg.points.end());
    best.found = true;
    best.station = int(s);
    best.toStop = Made(std::move(in));
    best.onward = Made(std::move(out));
    bestEntry = front;
  }
  return best;
}

}  // namespace trip

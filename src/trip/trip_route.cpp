#include "trip/trip_route.h"

#include <algorithm>
#include <cmath>

#include "world/geometry_2d.h"
#include "world/site_layout.h"
#include "world/world_queries.h"

namespace trip {

using engine::Vec3;
using world::City;
using world::ContainsOnGround;
using world::DropoffSite;
using world::Flat;
using world::HeadingVector;
using world::JobKind;
using world::kBayTrailerLength;
using world::Length2;
using world::OpenMotorways;
using world::ParkBay;
using world::PathWithFewTurns;
using world::PickupSite;
using world::Pose;
using world::RightOf;
using world::RoadPath;
using world::ToWorld;
using world::WorldModel;

namespace {

constexpr float kStep = 5;            // metres between waypoints
constexpr float kMotorwayKmh = 88;
constexpr float kStreetKmh = 50;
constexpr float kYardKmh = 20;
constexpr float kLateralAccel = 2.5f;  // m/s² in bends, trailer behind
constexpr float kBrakeDecel = 1.6f;    // m/s² when slowing for what follows
// What a right-angle corner costs in choosing the way, in metres of road:
// the rig slows to a crawl for it and takes a block to pick up speed again.
constexpr float kTurnMetres = 80;

enum class Ground { Yard, Street, Motorway };

struct Raw {
  Vec3 p;
  Ground ground;
};

bool InTown(const WorldModel& world, Vec3 p) {
  for (const City& c : world.cities)
    if (ContainsOnGround(c.bounds, p)) return true;
  return false;
}

void AddRoad(std::vector<Raw>& out, const WorldModel& world, const std::vector<Vec3>& points) {
  for (Vec3 p : points) out.push_back({p, InTown(world, p) ? Ground::Street : Ground::Motorway});
}

void AddYard(std::vector<Raw>& out, const Pose& site, std::initializer_list<Vec3> local) {
  for (Vec3 p : local) out.push_back({ToWorld(site, p), Ground::Yard});
}

// The road path up to the point nearest the site's gate.
std::vector<Vec3> UpToGate(const std::vector<Vec3>& path, Vec3 gate) {
  size_t best = 0;
  for (size_t i = 0; i < path.size(); ++i)
    if (Length2(Flat(path[i] - gate)) < Length2(Flat(path[best] - gate))) best = i;
  return {path.begin(), path.begin() + long(best) + 1};
}
// The road path from the point nearest the gate on.
std::vector<Vec3> FromGate(const std::vector<Vec3>& path, Vec3 gate) {
  size_t best = 0;
  for (size_t i = 0; i < path.size(); ++i)
    if (Length2(Flat(path[i] - gate)) < Length2(Flat(path[best] - gate))) best = i;
  return {path.begin() + long(best), path.end()};
}

float LimitOf(Ground g) { return g == Ground::Yard ? kYardKmh : g == Ground::Street ? kStreetKmh : kMotorwayKmh; }
float LaneOffset(const WorldModel& world, Ground g) {
  return g == Ground::Yard ? 0 : g == Ground::Street ? world.streetWidth / 4 : world.motorwayWidth / 4;
}

// Evenly spaced, kept to the right-hand lane, with speeds for the bends and
// for slowing down ahead of them and of the end.
TripLeg Finish(const WorldModel& world, const std::vector<Raw>& raw) {
  TripLeg leg;
  std::vector<Raw> dense;
  for (size_t i = 0; i + 1 < raw.size(); ++i) {
    Vec3 a = raw[i].p, b = raw[i + 1].p;
    float d = Length2(Flat(b - a));
    int n = std::max(1, int(std::ceil(d / kStep)));
    Ground g = raw[i].ground == Ground::Yard || raw[i + 1].ground == Ground::Yard ? Ground::Yard : raw[i + 1].ground;
    for (int k = 0; k < n; ++k) dense.push_back({a + (b - a) * (float(k) / float(n)), k == 0 ? raw[i].ground : g});
    leg.metres += d;
  }
  if (!raw.empty()) dense.push_back(raw.back());
  const size_t n = dense.size();
  std::vector<Vec3> dir(n);
  for (size_t i = 0; i < n; ++i) {
    Vec3 d = dense[std::min(i + 1, n - 1)].p - dense[i == 0 ? 0 : i - 1].p;
    d.y = 0;
    dir[i] = d.Length() > 1e-4f ? d.Normalized() : Vec3::Forward();
  }
  for (size_t i = 0; i < n; ++i) {
    Vec3 p = dense[i].p + RightOf(dir[i]) * LaneOffset(world, dense[i].ground);
    float limit = LimitOf(dense[i].ground) / 3.6f;
    // Heading change over about 20 m round the point.
    size_t a = i >= 2 ? i - 2 : 0, b = std::min(i + 2, n - 1);
    float turn = std::acos(std::clamp(engine::Dot(dir[a], dir[b]), -1.0f, 1.0f));
    float span = std::max(Length2(Flat(dense[b].p - dense[a].p)), 1.0f);
    if (turn > 0.02f) limit = std::min(limit, std::sqrt(kLateralAccel * span / turn));
    leg.points.push_back({p, std::max(limit, 6 / 3.6f)});
  }
  for (RoutePoint& p : leg.points) p.speedKmh *= 3.6f;
  BrakeAhead(leg.points);
  leg.found = n >= 2;
  return leg;
}

}  // namespace

void BrakeAhead(std::vector<RoutePoint>& points) {
  for (size_t i = points.size(); i-- > 1;) {
    float d = Length2(Flat(points[i].position - points[i - 1].position));
    float next = points[i].speedKmh / 3.6f;
    points[i - 1].speedKmh = std::min(points[i - 1].speedKmh, std::sqrt(next * next + 2 * kBrakeDecel * d) * 3.6f);
  }
}

TripLeg LegToTrailer(const WorldModel& world, int cityIndex, JobKind kind, int pickup, int route) {
  const City& city = world.cities.at(size_t(cityIndex));
  const PickupSite& site = city.pickups.at(size_t(pickup));
  int from = kind == JobKind::Vehicle ? city.vehicleNode : city.tillNode;
  const Pose& start = kind == JobKind::Vehicle ? city.vehicleStart : city.tillStart;
  // The truck stands facing along the street; it drives on ahead, round the block if the site lies behind.
  RoadPath path = PathWithFewTurns(world.graph, from, site.node, kTurnMetres,
                                   OpenMotorways(world, world.routes.at(size_t(route))), HeadingVector(start.yawDeg));
  if (!path.found) return {};
  std::vector<Raw> raw;
  AddRoad(raw, world, UpToGate(path.points, ToWorld(site.placement, site.gate)));
  // Alongside the trailer on its right, nose inward, the rear over the
  // attach zone; coupling brings the fifth wheel under the kingpin.
  float x = site.basePark.centre.x + 3.5f;
  float z = site.attachZone.centre.z - 1;
  AddYard(raw, site.placement, {{0, 0, -40}, {x * 0.5f, 0, -30}, {x, 0, -18}, {x, 0, 0}, {x, 0, z}});
  return Finish(world, raw);
}

TripLeg LegToDropoff(const WorldModel& world, int startCity, int pickup, int finishCity, int dropoff, int route) {
  const PickupSite& from = world.cities.at(size_t(startCity)).pickups.at(size_t(pickup));
  const DropoffSite& to = world.cities.at(size_t(finishCity)).dropoffs.at(size_t(dropoff));
  RoadPath path =
      PathWithFewTurns(world.graph, from.node, to.node, kTurnMetres, OpenMotorways(world, world.routes.at(size_t(route))));
  if (!path.found) return {};
  std::vector<Raw> raw;
  // Ahead out of the base park, round the yard's east side and out of the gate.
  float x = from.basePark.centre.x;
  AddYard(raw, from.placement,
          {{x, 0, 14}, {x, 0, 24}, {x + 3, 0, 32}, {x + 9, 0, 38}, {x + 16, 0, 37}, {x + 21, 0, 30}, {x + 22, 0, 18},
           {x + 22, 0, 0}, {x + 20, 0, -14}, {x + 12, 0, -26}, {0, 0, -36}, {0, 0, -44}});
  std::vector<Vec3> road = FromGate(path.points, ToWorld(from.placement, from.gate));
  road = UpToGate(road, ToWorld(to.placement, to.gate));
  AddRoad(raw, world, road);
  AddYard(raw, to.placement, {{0, 0, -38}, {0, 0, to.arrivalZone.centre.z - 2}});
  return Finish(world, raw);
}

TripLeg LegIntoForwardBay(const WorldModel& world, int city, int dropoff) {
  const DropoffSite& site = world.cities.at(size_t(city)).dropoffs.at(size_t(dropoff));
  const ParkBay& bay = site.Parks[0];
  Vec3 c = bay.trailer.position;
  Vec3 f = HeadingVector(bay.trailer.yawDeg);
  // Every trailer parks with its front where the longest one's would be; the
  // tractor's driven axles stand just behind the fifth wheel, which is over
  // the kingpin 1.2 m behind the trailer's front.
  Vec3 stop = c + f * (kBayTrailerLength / 2 - 1.2f + 0.8f);
  Vec3 start{0, 0, site.arrivalZone.centre.z - 2};
  float z0 = start.z, r = 7;
  std::vector<Raw> raw;
  // Left into the yard's cross aisle, right again up to the bay, and a long
  // straight so the trailer lines up behind.
  AddYard(raw, site.placement,
          {start, {0, 0, z0 + 3}, {-r * 0.3f, 0, z0 + r * 0.7f}, {-r, 0, z0 + r}, {c.x + r, 0, z0 + r},
           {c.x + r * 0.3f, 0, z0 + r * 1.3f}, {c.x, 0, z0 + 2 * r}, {c.x, 0, z0 + 2 * r + 6}});
  raw.push_back({ToWorld(site.placement, stop), Ground::Yard});
  TripLeg leg = Finish(world, raw);
  for (RoutePoint& p : leg.points) p.speedKmh = std::min(p.speedKmh, 8.0f);
  return leg;
}

std::vector<vehicle::Waypoint> Waypoints(const TripLeg& leg) {
  std::vector<vehicle::Waypoint> out;
  out.reserve(leg.points.size());
  for (const RoutePoint& p : leg.points) out.push_back({p.position});
  return out;
}

float DriveSeconds(const TripLeg& leg) {
  float seconds = 0;
  for (size_t i = 0; i + 1 < leg.points.size(); ++i) {
    float d = Length2(Flat(leg.points[i + 1].position - leg.points[i].position));
    float v = std::max((leg.points[i].speedKmh + leg.points[i + 1].speedKmh) / 2 / 3.6f, 0.5f);
    seconds += d / v;
  }
  return seconds;
}

float MinutesForAPerson(float driveSeconds) {
  constexpr float kPersonPace = 1.5f;    // a person's drive against the autopilot's
  constexpr float kEndsSeconds = 150.0f;  // coupling, the delivery choice, parking
  return (driveSeconds * kPersonPace + kEndsSeconds) / 60.0f;
}

float TripDriveSeconds(const WorldModel& world, int startCity, JobKind kind, int pickup, int finishCity, int dropoff,
                       int route) {
  TripLeg first = LegToTrailer(world, startCity, kind, pickup, route);
  TripLeg second = LegToDropoff(world, startCity, pickup, finishCity, dropoff, route);
  if (!first.found || !second.found) return -1;
  return DriveSeconds(first) + DriveSeconds(second);
}

}  // namespace trip

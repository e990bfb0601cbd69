/*
 * Answers questions about a built WorldModel without changing it. Road questions run ShortestPath
 * with one variant's motorways open; site questions filter pick-ups and drop-offs by job kind.
 * CheckJob finds why a job cannot be driven, while TripDistances measures trips and JobRoadMetres
 * takes the shortest. RouteVariantFor, CheckJob and JobRoadMetres check city and variant numbers
 * before use; the code they call indexes with them directly.
 */
#include "world/world_queries.h"

#include <fmt/format.h>

#include "world/geometry_2d.h"

namespace world {

std::vector<bool> OpenMotorways(const WorldModel& world, const RouteVariant& route) {
  std::vector<bool> open(world.motorways.size(), false);
  // A motorway index outside the world, including -1, makes at() throw std::out_of_range.
  for (int m : route.motorways) open.at(size_t(m)) = true;
  return open;
}

namespace {

// Tests the link between the two centre crossings only, not between sites. Both cities must
// already be known to exist.
bool Joins(const WorldModel& w, const RouteVariant& v, int a, int b) {
  return ShortestPath(w.graph, w.cities[size_t(a)].centreNode, w.cities[size_t(b)].centreNode, OpenMotorways(w, v)).found;
}

bool Suits(const SiteCommon& s, JobKind kind) { return kind == JobKind::Till ? s.suitsTill : s.suitsVehicle; }

std::vector<SiteLists> Lists(const WorldModel& w, bool pickups) {
  std::vector<SiteLists> out;
  for (const City& c : w.cities) {
    SiteLists l;
    l.CityName = c.name;
    auto add = [&l](const SiteCommon& s) {
      if (s.suitsTill) l.TillMissiionIndexs.push_back(s.index);
      if (s.suitsVehicle) l.VehicleMissiionIndexs.push_back(s.index);
    };
    if (pickups) for (auto& s : c.pickups) add(s);
    else for (auto& s : c.dropoffs) add(s);
    // A city without suitable sites still gets an entry, so the position in the result equals the
    // city index.
    out.push_back(std::move(l));
  }
  return out;
}

}  // namespace

int RouteVariantFor(const WorldModel& w, int a, int b) {
  if (a < 0 || b < 0 || size_t(a) >= w.cities.size() || size_t(b) >= w.cities.size()) return -1;
  // The authored pair is sought through all variants first, so it wins over an earlier variant
  // whose roads happen to join the cities as well.
  for (const RouteVariant& v : w.routes)
    if ((v.from == a && v.to == b) || (v.from == b && v.to == a)) return v.index;
  for (const RouteVariant& v : w.routes)
    if (Joins(w, v, a, b)) return v.index;
  return -1;
}

std::string CheckJob(const WorldModel& w, int a, int b, JobKind kind, int roadsAndCars) {
  int n = int(w.cities.size());
  // The range checks come first because the later checks, and their messages, index cities and
  // routes with these numbers.
  if (a < 0 || a >= n) return fmt::format("start city {} does not exist (0 .. {})", a, n - 1);
  if (b < 0 || b >= n) return fmt::format("finish city {} does not exist (0 .. {})", b, n - 1);
  if (roadsAndCars < 0 || roadsAndCars >= int(w.routes.size()))
    return fmt::format("route variant {} does not exist (0 .. {})", roadsAndCars, int(w.routes.size()) - 1);
  const char* name = kind == JobKind::Till ? "Till" : "Vehicle";
  bool pick = false, drop = false;
  for (auto& s : w.cities[size_t(a)].pickups) pick = pick || Suits(s, kind);
  for (auto& s : w.cities[size_t(b)].dropoffs) drop = drop || Suits(s, kind);
  if (!pick) return fmt::format("{} has no pick-up site for {} jobs", w.cities[size_t(a)].name, name);
  if (!drop) return fmt::format("{} has no drop-off site for {} jobs", w.cities[size_t(b)].name, name);
  if (!Joins(w, w.routes[size_t(roadsAndCars)], a, b))
    return fmt::format("route variant {} does not join {} and {}", roadsAndCars, w.cities[size_t(a)].name,
                       w.cities[size_t(b)].name);
  return {};
}

std::vector<SiteLists> TakeTrailers(const WorldModel& w) { return Lists(w, true); }
std::vector<SiteLists> PutTrailers(const WorldModel& w) { return Lists(w, false); }

std::vector<TripDistance> TripDistances(const WorldModel& w, const RouteVariant& v, int a, int b) {
  std::vector<TripDistance> out;
  std::vector<bool> open = OpenMotorways(w, v);
  const City& start = w.cities[size_t(a)];
  const City& finish = w.cities[size_t(b)];
  for (JobKind kind : {JobKind::Till, JobKind::Vehicle}) {
    int from = kind == JobKind::Till ? start.tillNode : start.vehicleNode;
    const Pose& pose = kind == JobKind::Till ? start.tillStart : start.vehicleStart;
    for (const PickupSite& p : start.pickups) {
      if (!Suits(p, kind)) continue;
      // The first leg passes the start pose's heading to the search; the second leg gives none.
      RoadPath toPickup = ShortestPath(w.graph, from, p.node, open, HeadingVector(pose.yawDeg));
      for (const DropoffSite& d : finish.dropoffs) {
        if (!Suits(d, kind)) continue;
        RoadPath toDropoff = ShortestPath(w.graph, p.node, d.node, open);
        // Both legs must be found, or the trip is kept in the list with -1 metres.
        float metres = toPickup.found && toDropoff.found ? toPickup.length + toDropoff.length : -1;
        out.push_back({v.index, a, b, kind, p.index, d.index, metres});
      }
    }
  }
  return out;
}

std::vector<TripDistance> TripDistances(const WorldModel& w) {
  std::vector<TripDistance> out;
  for (const RouteVariant& v : w.routes) {
    // Each direction is measured separately, since the start points, pick-ups and drop-offs change
    // places with the cities.
    for (auto [a, b] : {std::pair{v.from, v.to}, std::pair{v.to, v.from}}) {
      auto part = TripDistances(w, v, a, b);
      out.insert(out.end(), part.begin(), part.end());
    }
  }
  return out;
}

float JobRoadMetres(const WorldModel& w, int route, int startCity, int finishCity, JobKind kind) {
  int cities = int(w.cities.size());
  if (route < 0 || route >= int(w.routes.size()) || startCity < 0 || startCity >= cities || finishCity < 0 ||
      finishCity >= cities)
    return -1;
  // A negative best means no drivable trip yet. Trips of 1200, -1 and 900 metres give 900.
  float best = -1;
  for (const TripDistance& d : TripDistances(w, w.routes[size_t(route)], startCity, finishCity))
    if (d.kind == kind && d.metres >= 0 && (best < 0 || d.metres < best)) best = d.metres;
  return best;
}

// Dividing by 3.6 turns km/h into metres per second: 7000 metres take 360 seconds, or 6 minutes,
// and the spare makes it 7.8.
float MinutesAt70WithSpare(float metres) { return metres / (70.0f / 3.6f) / 60.0f * 1.3f; }

}  // namespace world

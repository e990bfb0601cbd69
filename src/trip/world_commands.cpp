/*
 * Answers the console's world command with JSON built from the world model. The handler fetches
 * the model through World(), which loads it on first use and keeps it, then picks a report by the
 * optional word. The report builders only read the model. A world file that fails to load reaches
 * the user as a command error.
 */
#include "trip/world_commands.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "world/world_file.h"
#include "trip/world_path.h"
#include "trip/trip_route.h"
#include "world/world_queries.h"

namespace trip {

using nlohmann::json;
using world::City;
using world::LoadWorld;
using world::MinutesAt70WithSpare;
using world::Pose;
using world::PutTrailers;
using world::RouteVariant;
using world::SiteCommon;
using world::SiteLists;
using world::TakeTrailers;
using world::TripDistance;
using world::TripDistances;
using world::WorldFileError;
using world::WorldModel;

namespace {

// A failed load leaves the pointer null, so the next command tries the file again. After a
// successful load the file is not read again, so later edits to it do not show while the program
// runs.
const WorldModel& World() {
  static std::unique_ptr<WorldModel> world;
  if (!world) {
    try {
      world = std::make_unique<WorldModel>(LoadWorld(DefaultWorldPath()));
    } catch (const WorldFileError& e) {
      engine::Log::Error("{}", e.what());
      throw engine::CommandError(e.what());
    }
  }
  return *world;
}

json PoseJson(const Pose& p) {
  return {{"x", p.position.x}, {"z", p.position.z}, {"heading", p.yawDeg}};
}

json KindsJson(const SiteCommon& s) {
  // Starts as an array because a default json value is null; a site that suits neither kind then
  // gives [] and readers can loop over it.
  json k = json::array();
  if (s.suitsTill) k.push_back("Till");
  if (s.suitsVehicle) k.push_back("Vehicle");
  return k;
}

json Summary(const WorldModel& w) {
  json cities = json::array();
  size_t pickups = 0, dropoffs = 0;
  for (const City& c : w.cities) {
    json p = json::array(), d = json::array();
    for (auto& s : c.pickups) p.push_back({{"index", s.index}, {"name", s.name}, {"kinds", KindsJson(s)}, {"at", PoseJson(s.placement)}});
    for (auto& s : c.dropoffs) d.push_back({{"index", s.index}, {"name", s.name}, {"kinds", KindsJson(s)}, {"at", PoseJson(s.placement)}});
    // Sites are stored per city, so their totals are summed here, while the other counts are sizes
    // of the world's own lists.
    pickups += c.pickups.size();
    dropoffs += c.dropoffs.size();
    cities.push_back({{"index", c.index}, {"name", c.name}, {"TillSpam", PoseJson(c.tillStart)},
                      {"VehicleSpam", PoseJson(c.vehicleStart)}, {"pickups", p}, {"dropoffs", d}});
  }
  return {{"counts",
           {{"cities", w.cities.size()}, {"pickups", pickups}, {"dropoffs", dropoffs}, {"roads", w.roads.size()},
            {"buildings", w.buildings.size()}, {"motorways", w.motorways.size()}, {"tunnels", w.tunnels.size()},
            {"fuelStations", w.fuelStations.size()}, {"scenerySpots", w.scenerySpots.size()}, {"routes", w.routes.size()},
            {"mountains", w.mountains.size()}}},
          {"cities", cities}};
}

// The keys repeat the member names letter for letter, and readers of the output depend on these
// spellings.
json ListsJson(const std::vector<SiteLists>& lists) {
  json out = json::array();
  for (auto& l : lists)
    out.push_back({{"CityName", l.CityName}, {"TillMissiionIndexs", l.TillMissiionIndexs},
                   {"VehicleMissiionIndexs", l.VehicleMissiionIndexs}});
  return out;
}

json Routes(const WorldModel& w) {
  json out = json::array();
  for (const RouteVariant& v : w.routes) {
    // Each variant is reported twice, once per direction, since the trips out and back can differ
    // in length and time.
    for (auto [a, b] : {std::pair{v.from, v.to}, std::pair{v.to, v.from}}) {
      float lo = 1e30f, hi = 0, slowest = 0;
      bool broken = false;
      for (const TripDistance& t : TripDistances(w, v, a, b)) {
        // A negative distance marks a trip that cannot be driven, and one such trip makes the
        // whole direction not drivable. Trips of 1200 and -1 give shortest -1, longest 1200 and
        // drivable false.
        if (t.metres < 0) broken = true;
        lo = std::min(lo, t.metres);
        hi = std::max(hi, t.metres);
        slowest = std::max(slowest, TripDriveSeconds(w, t.startCity, t.kind, t.pickup, t.finishCity, t.dropoff, t.route));
      }
      // The minutes are the larger of two estimates, one from the longest distance and one from
      // the slowest drive, which may belong to different trips. Estimates of 41.2 and 43.1 give
      // 44.
      out.push_back({{"route", v.index}, {"from", w.cities[size_t(a)].name}, {"to", w.cities[size_t(b)].name},
                     {"shortestMetres", int(lo)}, {"longestMetres", int(hi)}, {"drivable", !broken},
                     {"driveSeconds", std::round(slowest)},
                     {"minutesNeeded", std::ceil(std::max(MinutesAt70WithSpare(hi), MinutesForAPerson(slowest)))}});
    }
  }
  return out;
}

}  // namespace

void RegisterWorldCommands(engine::Console& console) {
  console.Register("world", "world [trailers|routes]", [](const engine::CommandArgs& a) {
    a.ExpectAtMost(1, "world [trailers|routes]");
    // The world is loaded before the word is looked at, so with an unreadable world file even an
    // unknown word reports the load error.
    const WorldModel& w = World();
    if (a.Count() == 0) return Summary(w);
    const std::string& what = a.Word(0, "trailers|routes");
    if (what == "trailers") return json{{"TakeTrailers", ListsJson(TakeTrailers(w))}, {"PutTrailers", ListsJson(PutTrailers(w))}};
    if (what == "routes") return json{{"routes", Routes(w)}};
    throw engine::CommandError("world: expected trailers or routes, not " + what);
  });
}

}  // namespace trip

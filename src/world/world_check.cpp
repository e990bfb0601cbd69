/*
 * Walks a finished world model and gathers a line of text for the broken rules it meets, rather
 * than stopping at the first. Cities come first, with their start points, sites and zones, then
 * roads against what stands near them, then tunnels, fuel stations and routes. Layout rules are
 * tested by overlapping outlines on the ground, while connection rules search the road graph with
 * a list of flags saying which motorways are open. Small helpers build the outlines and the text
 * that points back to the authored entry.
 */
#include "world/world_check.h"

#include <fmt/format.h>

#include "world/geometry_2d.h"
#include "world/world_queries.h"

namespace world {

using engine::Vec3;

namespace {

constexpr float kClearance = 0.5f;  // between a road's edge and anything standing beside it

std::string CityEntry(const City& c) { return fmt::format("cities[{}] \"{}\"", c.index, c.name); }

// The caller passes the kind of site, because the index counts within one of the city's two lists
// and does not tell which.
std::string SiteEntry(const WorldModel& w, const SiteCommon& s, bool pickup) {
  return fmt::format("{}: {}[{}]", CityEntry(w.cities[size_t(s.city)]), pickup ? "pickups" : "dropoffs", s.index);
}

// The authored entry a road comes from.
std::string RoadEntry(const WorldModel& w, const RoadRibbon& r) {
  // The motorway is tested first; town streets carry -1 there and fall through to the city test.
  if (r.motorway >= 0)
    return fmt::format("motorways[{}] \"{}\": field \"{}\"", r.motorway, w.motorways[size_t(r.motorway)].name,
                       r.kind == RoadKind::LayBy ? "fuelAt" : "bend");
  if (r.city >= 0) return fmt::format("{}: field \"block\"", CityEntry(w.cities[size_t(r.city)]));
  return r.name;
}

// The pose is the truck's middle on the ground, so the box is raised by half its height of 4 m.
Box TruckFootprint(const Pose& p) { return {p.position + Vec3{0, 2, 0}, Vec3{2.6f, 4, 7.5f}, p.yawDeg}; }

// Takes a box in site-local coordinates, where the yard is centred on the origin; c.y is local Z.
// The extra millimetre lets a zone flush with the edge pass: in a yard 80 m wide, x may reach
// 40.001.
bool InsideYard(const SiteCommon& s, const Box& local) {
  for (auto c : Footprint(local))
    if (std::abs(c.x) > s.yard.size.x / 2 + 1e-3f || std::abs(c.y) > s.yard.size.z / 2 + 1e-3f) return false;
  return true;
}

// The length is that of the longest trailer, so a spot that passes has room for shorter ones too.
Box TrailerAt(const Pose& p) { return {p.position, Vec3{2.55f, 4, 13.6f}, p.yawDeg}; }

}  // namespace

// City and motorway numbers held in the model are used directly as subscripts, so they must equal
// the positions in the model's lists.
std::vector<std::string> CheckWorld(const WorldModel& w) {
  std::vector<std::string> problems;
  auto report = [&problems](std::string text) { problems.push_back(std::move(text)); };
  // One flag per motorway, all closed: a site must be reachable over streets alone, without a
  // detour by motorway.
  std::vector<bool> streetsOnly(w.motorways.size(), false);

  for (const City& c : w.cities) {
    for (JobKind kind : {JobKind::Till, JobKind::Vehicle}) {
      const char* name = kind == JobKind::Till ? "Till" : "Vehicle";
      bool pick = false, drop = false;
      // One site can suit both kinds, so a city with a single pick-up site can still pass.
      for (auto& s : c.pickups) pick = pick || (kind == JobKind::Till ? s.suitsTill : s.suitsVehicle);
      for (auto& s : c.dropoffs) drop = drop || (kind == JobKind::Till ? s.suitsTill : s.suitsVehicle);
      if (!pick) report(fmt::format("{}: field \"pickups\": no pick-up site suits {} jobs", CityEntry(c), name));
      if (!drop) report(fmt::format("{}: field \"dropoffs\": no drop-off site suits {} jobs", CityEntry(c), name));
    }
    struct Start {
      const char* field;
      const Pose* pose;
      int node;
    };
    for (Start s : {Start{"tillStart", &c.tillStart, c.tillNode}, Start{"vehicleStart", &c.vehicleStart, c.vehicleNode}}) {
      // A negative node means the start has no place in the graph. The search below needs a node
      // to begin from, so the other tests of this start are skipped.
      if (s.node < 0) {
        report(fmt::format("{}: field \"{}\": the start point is not on a street", CityEntry(c), s.field));
        continue;
      }
      Box truck = TruckFootprint(*s.pose);
      // Buildings of all cities are tried, not just those of this one.
      for (const Building& b : w.buildings)
        if (FootprintsOverlap(Footprint(truck), Footprint(b.box)))
          report(fmt::format("{}: field \"{}\": the truck would stand in building \"{}\"", CityEntry(c), s.field, b.name));
      // One search serves all sites of the city: the result holds a flag for each graph node.
      std::vector<bool> seen = Reachable(w.graph, s.node, streetsOnly);
      auto reach = [&](const SiteCommon& site, bool pickup) {
        // The negative node is ruled out first, since it would be used as a subscript. A site cut
        // off from both starts is reported twice, once per start field.
        if (site.node < 0 || !seen[size_t(site.node)])
          report(fmt::format("{}: field \"gate\": no street leads from {} to the site", SiteEntry(w, site, pickup), s.field));
      };
      for (auto& site : c.pickups) reach(site, true);
      for (auto& site : c.dropoffs) reach(site, false);
    }

    // Zones are compared with the yard while both are site-local; buildings and roads are in world
    // coordinates, so for them the yard is moved to its placement first.
    auto siteChecks = [&](const SiteCommon& site, bool pickup, const std::vector<Box>& zones) {
      std::string entry = SiteEntry(w, site, pickup);
      for (const Box& z : zones)
        if (!InsideYard(site, z)) report(fmt::format("{}: a zone reaches outside the yard", entry));
      Box yard = ToWorld(site.placement, site.yard);
      for (const Building& b : w.buildings)
        if (FootprintsOverlap(Footprint(yard), Footprint(b.box)))
          report(fmt::format("{}: field \"block\": the yard overlaps building \"{}\"", entry, b.name));
      for (size_t r = 0; r < w.roads.size(); ++r) {
        // A site's own driveway has to enter its yard. Driveways of other sites still count as
        // roads here.
        if (int(r) == site.driveway) continue;
        if (StripTouchesBox(w.roads[r].centre, w.roads[r].width, yard, kClearance))
          report(fmt::format("{}: field \"block\": the yard lies on road \"{}\"", entry, w.roads[r].name));
      }
    };
    for (const PickupSite& s : c.pickups) {
      std::vector<Box> zones{s.basePark, s.attachZone};
      for (auto& slot : s.defaultTrailers) zones.push_back(TrailerAt(slot.pose));
      siteChecks(s, true, zones);
    }
    for (const DropoffSite& s : c.dropoffs) {
      std::vector<Box> zones{s.arrivalZone};
      for (const ParkBay& bay : s.Parks) {
        zones.push_back(bay.sprite);
        zones.push_back(bay.direction);
        // The whole trigger must lie in the yard, but for the parked trailer it is enough that the
        // trigger's centre is inside the outline.
        for (const Box& k : bay.corners) {
          zones.push_back(k);
          if (!ContainsOnGround(TrailerAt(bay.trailer), k.centre))
            report(fmt::format("{}: bay \"{}\": a corner trigger lies outside the parked trailer", SiteEntry(w, s, false), bay.name));
        }
        if (bay.corners.size() != 4) report(fmt::format("{}: bay \"{}\" needs four corners", SiteEntry(w, s, false), bay.name));
      }
      for (auto& slot : s.defaultTrailers) zones.push_back(TrailerAt(slot.pose));
      siteChecks(s, false, zones);
    }
  }

  // Nothing but road on a road.
  for (const RoadRibbon& r : w.roads) {
    for (const Building& b : w.buildings)
      if (StripTouchesBox(r.centre, r.width, b.box, kClearance))
        report(fmt::format("{}: road \"{}\" runs into building \"{}\"", RoadEntry(w, r), r.name, b.name));
    for (const ScenerySpot& s : w.scenerySpots)
      if (StripTouchesBox(r.centre, r.width, s.footprint, kClearance))
        report(fmt::format("{}: road \"{}\" runs over scenery spot \"{}\"", RoadEntry(w, r), r.name, s.name));
    for (const Mountain& m : w.mountains) {
      // Streets, driveways and lay-bys may not touch a mountain at all; the tunnel rule below is
      // for motorways.
      if (r.kind != RoadKind::Motorway) {
        if (StripTouchesBox(r.centre, r.width, m.box))
          report(fmt::format("{}: road \"{}\" runs into mountain \"{}\"", RoadEntry(w, r), r.name, m.name));
        continue;
      }
      // A motorway may cross a mountain only inside one of its tunnels.
      float walked = 0;
      // walked is the ground distance from the motorway's start to the segment's first point, the
      // same measure as a tunnel's arcs. A touching segment must fit wholly in one tunnel: one
      // from 400 to 420 m passes with a tunnel from 390 to 430, but not with one from 410 to 500.
      for (size_t i = 0; i + 1 < r.centre.size(); ++i) {
        float len = Length2(Flat(r.centre[i + 1] - r.centre[i]));
        if (StripTouchesBox({r.centre[i], r.centre[i + 1]}, r.width, m.box)) {
          bool covered = false;
          for (const Tunnel& t : w.tunnels)
            covered = covered || (t.motorway == r.motorway && t.startArc <= walked && walked + len <= t.endArc);
          if (!covered) {
            report(fmt::format("{}: road \"{}\" meets mountain \"{}\" outside a tunnel at {:.0f} m", RoadEntry(w, r), r.name,
                               m.name, walked));
            // One report per road and mountain is enough; the next segments would mostly repeat
            // it.
            break;
          }
        }
        walked += len;
      }
    }
  }
  for (const ScenerySpot& s : w.scenerySpots)
    for (const Building& b : w.buildings)
      if (FootprintsOverlap(Footprint(s.footprint), Footprint(b.box)))
        report(fmt::format("scenery spot \"{}\" overlaps building \"{}\"", s.name, b.name));

  for (const Tunnel& t : w.tunnels) {
    // Listed along the motorway: outside and inside the first portal, then inside and outside the
    // second. The count is tested first because the subscripts need four entries.
    bool order = t.volumes.size() == 4 && t.volumes[0].tunnelType == TunnelType::Exit &&
                 t.volumes[1].tunnelType == TunnelType::Enter && t.volumes[2].tunnelType == TunnelType::Enter &&
                 t.volumes[3].tunnelType == TunnelType::Exit;
    if (!order) report(fmt::format("tunnel \"{}\": each portal needs a way-out volume outside and a way-in volume inside", t.name));
  }
  for (const FuelStation& f : w.fuelStations) {
    const Motorway& m = w.motorways[size_t(f.motorway)];
    // Filled in by the call below with how far along the motorway the station's trigger lies; the
    // distance it returns is not needed.
    float arc;
    DistanceToPolyline(f.trigger.box.centre, w.roads[size_t(m.ribbon)].centre, &arc);
    // The margin is 100 m at both ends: a tunnel from 400 to 700 m rules out stations between 300
    // and 800 m.
    for (const Tunnel& t : w.tunnels)
      if (t.motorway == f.motorway && arc > t.startArc - 100 && arc < t.endArc + 100)
        report(fmt::format("motorways[{}] \"{}\": field \"fuelAt\": the fuel station stands in tunnel \"{}\"", f.motorway,
                           m.name, t.name));
  }

  for (const RouteVariant& v : w.routes) {
    // Just this variant's motorways are opened, so a connection that needs another one does not
    // count.
    std::vector<bool> open(w.motorways.size(), false);
    for (int m : v.motorways) open[size_t(m)] = true;
    const City& a = w.cities[size_t(v.from)];
    const City& b = w.cities[size_t(v.to)];
    if (!ShortestPath(w.graph, a.centreNode, b.centreNode, open).found)
      report(fmt::format("routes[{}]: field \"motorways\": they do not join {} and {}", v.index, a.name, b.name));
  }
  // The order of the checks shows to the user, as LoadWorld quotes the first problem and merely
  // counts the rest.
  return problems;
}

}  // namespace world

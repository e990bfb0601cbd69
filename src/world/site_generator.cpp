// A town's pick-up and drop-off sites: each laid out in its block, facing the
// street it opens on, with a driveway from that street to its gate, its
// yard's ground and the way through it on the road graph.
#include <fmt/format.h>

#include "world/geometry_2d.h"
#include "world/site_layout.h"
#include "world/world_generation.h"

namespace world {

using engine::Color;
using engine::Vec3;

namespace {

// Places a laid-out site in its block and returns the graph stop where a
// truck stops inside it.
int PlaceSite(WorldBuild& build, const CityFrame& frame, const SiteDef& s, SiteCommon& site,
              const std::vector<Vec3>& yardPath) {
  const CityDef& c = *frame.def;
  WorldModel& w = build.world;
  Vec3 bc = frame.BlockCentre(s.blockColumn, s.blockRow);
  Vec3 out = SideVector(s.gate);
  site.city = c.index;
  site.suitsTill = s.suitsTill;
  site.suitsVehicle = s.suitsVehicle;
  site.placement = {bc, HeadingOf(-out)};
  Vec3 street = bc + out * (c.block / 2);
  site.driveway = int(w.roads.size());
  w.roads.push_back({site.name + " driveway", RoadKind::Driveway, {street, ToWorld(site.placement, site.gate)}, 7,
                     c.index, -1});
  w.groundAreas.push_back({site.name + " yard", GroundKind::Yard, ToWorld(site.placement, site.yard),
                           Color::Rgb(120, 120, 124)});
  Polyline path{street};
  for (Vec3 p : yardPath) path.push_back(ToWorld(site.placement, p));
  build.graph.AddRoad(path);
  build.graph.AddStop(street, 0.5f);
  return build.graph.AddStop(path.back(), 0.5f);
}

// Lays out and places each site of one kind, in the order authored; the
// sites are named "<town> <kind> <k>".
template <typename Site>
void AddSitesOfKind(WorldBuild& build, const CityFrame& frame, const std::vector<SiteDef>& defs, const char* kind,
                    void (*layOut)(Site&), const std::vector<Vec3>& yardPath, std::vector<int>& stops,
                    std::vector<Site>& sites) {
  for (size_t k = 0; k < defs.size(); ++k) {
    Site site;
    site.name = fmt::format("{} {} {}", frame.def->name, kind, k);
    site.index = int(k);
    layOut(site);
    stops.push_back(PlaceSite(build, frame, defs[k], site, yardPath));
    sites.push_back(std::move(site));
  }
}

}  // namespace

void AddSites(WorldBuild& build, const CityFrame& frame, City& city) {
  const CityDef& c = *frame.def;
  CityStops& stops = build.stops[size_t(c.index)];
  AddSitesOfKind(build, frame, c.pickups, "pick-up", LayOutPickup, PickupYardPath(), stops.pickups, city.pickups);
  AddSitesOfKind(build, frame, c.dropoffs, "drop-off", LayOutDropoff, DropoffYardPath(), stops.dropoffs, city.dropoffs);
}

}  // namespace world

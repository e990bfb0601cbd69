// Route variants: their motorways and lay-bys, both carriageways' traffic,
// and the navigation line between the two towns.
#include <fmt/format.h>

#include <algorithm>

#include "world/geometry_2d.h"
#include "world/world_generation.h"

namespace world {

namespace {

constexpr float kLaneTrim = 40;  // traffic lanes start and end this far out of the towns' edge crossings

}  // namespace

void AddRoutes(const WorldDefinition& def, WorldModel& w) {
  for (const RouteDef& r : def.routes) {
    RouteVariant v;
    v.index = r.index;
    v.from = r.from;
    v.to = r.to;
    v.motorways = r.motorways;
    std::vector<bool> open(def.motorways.size(), false);
    for (int m : r.motorways) open[size_t(m)] = true;
    for (size_t i = 0; i < w.roads.size(); ++i)
      if (w.roads[i].motorway >= 0 && open[size_t(w.roads[i].motorway)]) v.road.push_back(int(i));
    for (int m : r.motorways) {
      const Polyline& line = w.roads[size_t(w.motorways[size_t(m)].ribbon)].centre;
      float len = w.motorways[size_t(m)].length;
      float lane = def.motorwayWidth / 4;
      // Cars run out on the motorway only: where a lane ends they start over
      // at its beginning, which must not be in a crossing the truck turns in.
      v.car.push_back({fmt::format("{} lane A", w.motorways[size_t(m)].name), m,
                       OffsetPolyline(line, kLaneTrim, len - kLaneTrim, kSampleStep, [lane](float) { return lane; })});
      Polyline back = OffsetPolyline(line, kLaneTrim, len - kLaneTrim, kSampleStep, [lane](float) { return -lane; });
      std::reverse(back.begin(), back.end());
      v.car.push_back({fmt::format("{} lane B", w.motorways[size_t(m)].name), m, std::move(back)});
    }
    RoadPath nav = ShortestPath(w.graph, w.cities[size_t(r.from)].centreNode, w.cities[size_t(r.to)].centreNode, open);
    v.navigation = std::move(nav.points);
    v.navigationLength = nav.length;
    w.routes.push_back(std::move(v));
  }
}

}  // namespace world

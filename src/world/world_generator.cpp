/*
 * Builds the model by running the parts over one shared WorldBuild, then resolves graph stops to
 * nodes. Stops are gathered as numbers while towns are built, because nodes exist only after the
 * graph is built.
 */
#include "world/world_generator.h"

#include "world/world_generation.h"

namespace world {

using engine::Vec3;

WorldModel GenerateWorld(const WorldDefinition& def) {
  WorldModel w;
  w.streetWidth = def.streetWidth;
  w.motorwayWidth = def.motorwayWidth;
  w.groundColor = def.groundColor;
  Vec3 gmin{def.groundMin.x, 0, def.groundMin.y}, gmax{def.groundMax.x, 0, def.groundMax.y};
  w.ground = {(gmin + gmax) * 0.5f, Vec3{gmax.x - gmin.x, 0, gmax.z - gmin.z}, 0};
  w.groundAreas.push_back({"Land", GroundKind::Land, w.ground, def.groundColor});

  // Holds w by reference, so the parts write straight into the result. The stops are sized
  // beforehand because AddTown subscripts them by city index.
  WorldBuild build{def, w, {}, std::vector<CityStops>(def.cities.size())};
  for (const CityDef& c : def.cities) AddTown(build, c);
  for (const MountainDef& m : def.mountains)
    w.mountains.push_back({m.name, Box{Vec3{m.centre.x, m.size.y / 2, m.centre.y}, m.size, m.yawDeg}, m.color});
  for (const MotorwayDef& m : def.motorways) AddMotorway(build, m);

  // Every city's stops become the nodes of the built graph.
  w.graph = build.graph.Build();
  for (City& city : w.cities) {
    const CityStops& s = build.stops[size_t(city.index)];
    city.tillNode = build.graph.NodeOf(s.till);
    city.vehicleNode = build.graph.NodeOf(s.vehicle);
    city.centreNode = build.graph.NodeOf(s.centre);
    // Sites and their stops are paired by position, so both lists must be filled in the same
    // order.
    for (size_t k = 0; k < city.pickups.size(); ++k) city.pickups[k].node = build.graph.NodeOf(s.pickups[k]);
    for (size_t k = 0; k < city.dropoffs.size(); ++k) city.dropoffs[k].node = build.graph.NodeOf(s.dropoffs[k]);
  }

  AddRoutes(def, w);
  return w;
}

}  // namespace world

// What the world generator's parts share while they build one world model:
// the definition, the model so far, the road graph being put together and the
// graph stops each city's nodes are looked up by once the graph is built.
// The parts run in a fixed order (towns, mountains, motorways, routes), and
// each appends to the model's lists in its own fixed order, so the same
// definition always gives the same model.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "world/road_graph.h"
#include "world/world_definition.h"
#include "world/world_model.h"

namespace world {

constexpr float kSampleStep = 20;  // spacing of motorway centre points and traffic lane points

// The graph stops of one city: its start points, its middle and its sites.
struct CityStops {
  int till = -1, vehicle = -1, centre = -1;
  std::vector<int> pickups, dropoffs;
};

struct WorldBuild {
  const WorldDefinition& def;
  WorldModel& world;
  RoadGraphBuilder graph;
  std::vector<CityStops> stops;  // by city index
};

// A city's street lattice: crossing (i, j) and the middle of block (i, j).
struct CityFrame {
  const CityDef* def;
  engine::Vec3 Lattice(int i, int j) const {
    return {def->centre.x + (float(i) - float(def->columns) / 2) * def->block, 0,
            def->centre.y + (float(j) - float(def->rows) / 2) * def->block};
  }
  engine::Vec3 BlockCentre(int i, int j) const { return (Lattice(i, j) + Lattice(i + 1, j + 1)) * 0.5f; }
};

// The outward unit vector of a side of a block or a crossing.
engine::Vec3 SideVector(Side s);

// A town: street grid, blocks of houses and parks, its sites and its start
// points; appended to the model's cities.
void AddTown(WorldBuild& build, const CityDef& c);
// The pick-up and drop-off sites of a town, with their driveways and yards.
void AddSites(WorldBuild& build, const CityFrame& frame, City& city);
// A motorway between two towns with its tunnels and its two fuel stops.
void AddMotorway(WorldBuild& build, const MotorwayDef& m);
// The route variants, once the road graph is built.
void AddRoutes(const WorldDefinition& def, WorldModel& w);

}  // namespace world

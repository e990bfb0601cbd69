// The driving world as authored in assets/world.json: cities on a street
// grid with their sites and start points, the motorways between them, the
// mountains and the route variants. The generator turns this into the full
// geometric world (world_model.h).
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace world {

// The two kinds of job (`MissionType`: `Till` = 0, `Vehicle` = 1).
enum class JobKind { Till = 0, Vehicle = 1 };

// A compass side of a block or a heading along a street.
enum class Side { North, East, South, West };

// A start point: `along` metres from lattice point `corner` in `heading`,
// on the right-hand lane of that street.
struct StartPointDef {
  int cornerColumn = 0;
  int cornerRow = 0;
  Side heading = Side::East;
  float along = 30;
};

// A pick-up or drop-off site filling one block; its gate opens on the street
// at `gate` of the block.
struct SiteDef {
  int blockColumn = 0;
  int blockRow = 0;
  Side gate = Side::South;
  bool suitsTill = false;
  bool suitsVehicle = false;
};

struct CityDef {
  int index = 0;
  std::string name;
  engine::Vec2 centre;  // x east, y north (world z)
  int columns = 1;      // blocks west to east
  int rows = 1;         // blocks south to north
  float block = 120;    // street spacing, metres
  unsigned seed = 0;    // varies the buildings
  std::vector<engine::Color> palette;
  std::vector<std::pair<int, int>> parks;  // blocks kept green
  StartPointDef tillStart;
  StartPointDef vehicleStart;
  std::vector<SiteDef> pickups;   // child order under the city's pick-up node
  std::vector<SiteDef> dropoffs;  // child order under the city's drop-off node
};

struct MotorwayDef {
  int index = 0;
  std::string name;
  int from = 0;  // city indices
  int to = 0;
  float bend = 0;       // sideways sweep of the curve, metres (sign picks the side)
  float fuelAt = 0.5f;  // where the fuel station stands, as a share of the length
};

struct MountainDef {
  std::string name;
  engine::Vec2 centre;
  engine::Vec3 size;  // x across, y height, z deep
  float yawDeg = 0;
  engine::Color color;
};

struct RouteDef {
  int index = 0;
  int from = 0;  // city indices
  int to = 0;
  std::vector<int> motorways;  // motorway indices it opens
};

struct WorldDefinition {
  engine::Vec2 groundMin;
  engine::Vec2 groundMax;
  engine::Color groundColor;
  float streetWidth = 8;
  float motorwayWidth = 12;
  std::vector<CityDef> cities;
  std::vector<MotorwayDef> motorways;
  std::vector<MountainDef> mountains;
  std::vector<RouteDef> routes;
};

}  // namespace world

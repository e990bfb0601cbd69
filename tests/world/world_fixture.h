// Small worlds written in code, for checks where the real world's size
// would hide the fault.
#pragma once

#include "world/world_definition.h"

namespace world::test {

inline CityDef SmallTown(int index, const std::string& name, engine::Vec2 centre) {
  CityDef c;
  c.index = index;
  c.name = name;
  c.centre = centre;
  c.columns = 2;
  c.rows = 2;
  c.block = 120;
  c.seed = unsigned(index + 1);
  c.palette = {engine::Color::Rgb(200, 100, 50)};
  c.tillStart = {1, 1, Side::East, 30};
  c.vehicleStart = {1, 1, Side::North, 30};
  c.pickups = {SiteDef{0, 0, Side::South, true, true}};
  c.dropoffs = {SiteDef{1, 1, Side::North, true, true}};
  return c;
}

// Two towns 2 km apart joined by one motorway, one route variant.
inline WorldDefinition TwoTowns() {
  WorldDefinition w;
  w.groundMin = {-1500, -1000};
  w.groundMax = {1500, 1000};
  w.groundColor = engine::Color::Rgb(100, 150, 80);
  w.cities = {SmallTown(0, "West", {-1000, 0}), SmallTown(1, "East", {1000, 0})};
  w.motorways = {MotorwayDef{0, "West-East", 0, 1, 60, 0.3f}};
  w.routes = {RouteDef{0, 0, 1, {0}}};
  return w;
}

}  // namespace world::test

// Checks of a generated world against what the trip relies on: every city
// has both start points and sites for both kinds of job, every site can be
// reached from both start points, every route variant joins its cities,
// nothing stands on a road, roads meet mountains only inside tunnels.
#pragma once

#include <string>
#include <vector>

#include "world/world_model.h"

namespace world {

// Each problem names the world file's entry and field it comes from, e.g.
// `cities[2] "Leipzig": pickups[1]: field "block": ...`. Empty when sound.
std::vector<std::string> CheckWorld(const WorldModel& world);

}  // namespace world

// Turns the authored world into the full world model: street grids and
// buildings, site layouts placed in their blocks, curved motorways with
// tunnels through the mountains and fuel stations, the road graph, and the
// route variants with their traffic lanes and navigation lines. The same
// definition always gives the same model.
#pragma once

#include "world/world_definition.h"
#include "world/world_model.h"

namespace world {

WorldModel GenerateWorld(const WorldDefinition& definition);

}  // namespace world

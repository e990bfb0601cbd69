// The big-map picture of a route variant, drawn from the world: land,
// mountains, towns, every motorway, and the variant's route marked on top.
// North is up. The same world and variant always give the same bytes.
#pragma once

#include "engine/core/picture.h"
#include "trip/world_model.h"

namespace trip {

engine::Picture DrawBigMap(const WorldModel& world, int routeIndex, int size = 1024);

}  // namespace trip

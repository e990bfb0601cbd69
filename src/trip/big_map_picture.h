// The big-map picture of a route variant, drawn from the world: land,
// mountains, towns, every motorway, and the variant's route marked on top.
// North is up. The same world and variant always give the same bytes.
#pragma once

#include "engine/core/picture.h"
#include "world/world_model.h"

namespace trip {

engine::Picture DrawBigMap(const world::WorldModel& world, int routeIndex, int size = 1024);

// A see-through picture the size of `out` with only `line` drawn on it, in
// the big map's frame, to lay over the big map.
void DrawBigMapLine(const world::WorldModel& world, const std::vector<engine::Vec3>& line, engine::Color color,
                    engine::Picture& out);

// Where a world point lies on the big map: 0..1 across from the left, 0..1
// down from the top.
engine::Vec2 BigMapPlace(const world::WorldModel& world, engine::Vec3 point);

}  // namespace trip

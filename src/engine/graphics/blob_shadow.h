// A soft dark disc on the ground under a vehicle: its shadow on the low
// graphics level (the high level's shadow map makes real ones).
#pragma once

#include "engine/core/game_object.h"

namespace engine::graphics {

// Adds the disc as a child of `vehicle`, `width` × `length` metres, centred
// at `centre` in the vehicle's space (its y the ground's height there).
GameObject& AddBlobShadow(GameObject& vehicle, Vec3 centre, float width, float length);

}  // namespace engine::graphics

// A flat plane laid on the ground under or beside an object, a little above
// the world's flat layers: the shape of blob shadows and light pools.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/material.h"

namespace engine::graphics {

// Adds it as a child of `parent` named `name`, `width` × `length` metres,
// centred at `centre` in the parent's space (its y the ground's height
// there), drawn with `material` (which casts no shadow).
GameObject& AddGroundPlane(GameObject& parent, const std::string& name, Vec3 centre, float width, float length,
                           Material material);

}  // namespace engine::graphics

// A soft pool of lamplight on the ground: a flat disc whose colour is added
// to what lies under it, brightest in the middle and fading to nothing at
// its edge. Drawn on both graphics levels; unaffected by sun and fog.
#pragma once

#include "engine/core/game_object.h"

namespace engine::graphics {

// Adds the pool as a child of `parent`, `diameter` metres across, centred at
// `centre` in the parent's space (its y the ground's height there).
GameObject& AddLightPool(GameObject& parent, Vec3 centre, float diameter, Color color);

}  // namespace engine::graphics

// The parking bay the delivery choice opened at the drop-off site.
#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace trip {

// The open bay's root node, or null before the choice (or after Skip).
engine::GameObject* OpenBay();

// The middle of the open bay on the ground: the middle of its corner
// triggers (where a parked trailer's middle stands), at the bay's height.
std::optional<engine::Vec3> OpenBayMiddle();

}  // namespace trip

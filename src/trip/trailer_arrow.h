// The marker arrow over the job's trailer at the pick-up site: a cone
// pointing down on a short shaft, bobbing with TrailerArrowAnim, its tip
// `kTrailerArrowLift` metres over the trailer's roof when lowest.
#pragma once

#include "engine/core/game_object.h"

namespace trip {

inline constexpr float kTrailerRoof = 4.0f;       // metres over the trailer's placement
inline constexpr float kTrailerArrowLift = 2.5f;  // the tip over the roof at the lowest

// Built over `trailer`, as a child of `parent`.
engine::GameObject& BuildTrailerArrow(engine::GameObject& parent, const engine::GameObject& trailer);
// The arrow tip's height over the trailer's roof.
float ArrowHeightOverRoof(const engine::GameObject& arrow, const engine::GameObject& trailer);
// Where the chase view looks to keep the arrow in the picture: its head at
// the middle of its bob, over `trailer`. A still point, so the view does not
// bob with it.
engine::Vec3 ArrowSightPoint(const engine::GameObject& trailer);

}  // namespace trip

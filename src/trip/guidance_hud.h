// The HUD's guidance: on the minimap the truck's arrow at its middle and the
// north mark on its rim, and under it a block of its own with the distance
// to the goal and the arrow for the next turn.
#pragma once

#include "engine/core/game_object.h"

namespace trip {

class TripGuide;
class MiniMapHeading;

void BuildGuidanceHud(engine::GameObject& miniMapBox, TripGuide& guide, MiniMapHeading& heading);

}  // namespace trip

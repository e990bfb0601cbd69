// The driving HUD, laid out for a phone in landscape on the 1920x1080
// reference canvas; every control also answers the mouse.
#pragma once

#include "engine/core/game_object.h"
#include "trip/game_manager.h"

namespace trip {

void BuildHud(engine::GameObject& canvas, GameManager& manager);

}  // namespace trip

// The Garage menu's panel until its screens are built: a title, a note and a
// back button to the home hub.
#pragma once

#include "engine/core/game_object.h"

namespace garage {

// A hidden panel "Garage" under `canvas`; BACK hides it and shows `homePanel`.
engine::GameObject& BuildGaragePanel(engine::GameObject& canvas, engine::GameObject& homePanel);

}  // namespace garage

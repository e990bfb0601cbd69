// The garage screen: the showroom and the modification shop over the
// garage's 3D room, with a back button to the home hub.
#pragma once

#include "engine/core/game_object.h"

namespace garage {

// A hidden panel "Garage" under `canvas` carrying the GarageManager, and the
// room "GarageRoom" in the canvas's scene; BACK hides the panel and shows
// `homePanel`.
engine::GameObject& BuildGaragePanel(engine::GameObject& canvas, engine::GameObject& homePanel);

}  // namespace garage

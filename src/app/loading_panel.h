// The full-screen loading panel shown while a scene switch runs.
#pragma once

#include "engine/core/game_object.h"

namespace app {

// A hidden panel named "LoadingPanel" on top of the canvas.
engine::GameObject& BuildLoadingPanel(engine::GameObject& canvas);
// The launch scene's loading screen.
void BuildLaunchScene(engine::Scene& scene);

}  // namespace app

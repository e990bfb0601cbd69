// The full-screen loading panel shown while a scene switch runs.
#pragma once

#include "engine/core/game_object.h"

namespace app {

// A hidden panel named "LoadingPanel" on top of the canvas. Its progress bar
// fills over `expectedSeconds`, the caller's wait before the load.
engine::GameObject& BuildLoadingPanel(engine::GameObject& canvas, double expectedSeconds = 1);
// The launch scene's loading screen.
void BuildLaunchScene(engine::Scene& scene);

}  // namespace app

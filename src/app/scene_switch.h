// The one way the menus and the driving scene switch to each other: show the
// caller's loading panel, wait, load the target with activation held, and let
// it activate once everything is loaded (progress 0.9).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace app {

// Start it on the caller's component: StartRoutine(SwitchScene(panel, 2, 2)).
// `loadingPanel` may be null (the console's `load`). The delay is game time,
// so a caller in a paused trip sets the time scale to 1 first.
engine::Routine SwitchScene(engine::GameObject* loadingPanel, double delaySeconds, int targetIndex);

}  // namespace app

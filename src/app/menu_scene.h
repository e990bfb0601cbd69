// The menu scene: every menu is a panel of it (home hub, profile, company
// card, settings, job board with who drives, garage, driver agency, daily
// reward), plus the world clock and the ad controller.
#pragma once

#include "engine/core/scene.h"

namespace app {

void BuildMenuScene(engine::Scene& scene);

}  // namespace app

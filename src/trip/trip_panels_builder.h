// The trip's panels: delivery choice, pause, failure with its continue
// button, the result panel with its nine amounts, the big map, the loading
// panel and the three (hidden) tutorial panels.
#pragma once

#include "engine/core/game_object.h"
#include "trip/game_manager.h"

namespace trip {

void BuildTripPanels(engine::GameObject& canvas, GameManager& manager);

}  // namespace trip

// The truck's and the trailer's health bars, shown all through the trip. While a bar runs down after a
// hit its damage gate is closed, so collisions in that time cost nothing.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace trip {

struct HealtPanel {
  struct Panel {
    engine::GameObject* panel = nullptr;
    engine::ui::Image* image = nullptr;
    bool setDamage = true;

    // Runs the bar down to `progressValue` (0..1) and reopens the gate.
    engine::Routine Show(float progressValue);
  };

  Panel TruckHealtPanel;
  Panel trailerHealtPanel;
};

}  // namespace trip

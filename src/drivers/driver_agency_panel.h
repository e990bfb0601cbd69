// Builds the driver agency's panel: money and extra-money controls, four
// candidate cards with paging, the details panel with the hire or dismiss
// button, and the "not enough money" notice.
#pragma once

#include "engine/core/game_object.h"

namespace drivers {

// A hidden panel "Drivers" under `canvas` run by a DriverManager; BACK hides
// it and shows `homePanel`.
engine::GameObject& BuildDriverAgencyPanel(engine::GameObject& canvas, engine::GameObject& homePanel);

}  // namespace drivers

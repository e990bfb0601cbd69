// The DailyReward menu's panel until its screens are built: a title, a note and a
// back button to the home hub.
#pragma once

#include "engine/core/game_object.h"

namespace daily {

// A hidden panel "DailyReward" under `canvas`; BACK hides it and shows `homePanel`.
engine::GameObject& BuildDailyRewardPanel(engine::GameObject& canvas, engine::GameObject& homePanel);

}  // namespace daily

// Builds the daily calendar: the panel with its eight day tiles and the
// component that runs the daily rules once per visit.
#pragma once

#include "engine/core/game_object.h"

namespace daily {

class DailyReward;

// A hidden panel "DailyReward" under `canvas`; BACK hides it and shows
// `homePanel`. The rules run on "DailyRewardControl", an always-shown,
// empty object beside it, as the calendar is evaluated whether or not the
// panel is open.
engine::GameObject& BuildDailyRewardPanel(engine::GameObject& canvas, engine::GameObject& homePanel);

// The calendar's rules, built by BuildDailyRewardPanel under `canvas`.
DailyReward& FindDailyReward(engine::GameObject& canvas);

}  // namespace daily

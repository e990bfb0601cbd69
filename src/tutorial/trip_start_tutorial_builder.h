// The trip-start tutorial panel: lights up the cab's controls one by one.
#pragma once

#include "tutorial/game_play_start.h"
#include "tutorial/tutorial_panel_builder.h"

namespace tutorial {

// The cab's controls, as the trip's interface has them; the panel puts a
// marker on each (fields as in GamePlayStart).
using TripStartTargets = GamePlayStart;

// A hidden panel "LearingStart" filling `parent`. The controls under the
// dimming stay usable: the clock runs while the tutorial talks.
TutorialPanel BuildTripStartTutorial(engine::GameObject& parent, const TripStartTargets& controls,
                                    const data::LearingResource& texts);

}  // namespace tutorial

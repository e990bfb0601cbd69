// The trip-finish tutorial panel: shows the delivery button, the three ways
// to deliver and the skip button as pictures of themselves, one by one,
// then opens the real delivery choice.
#pragma once

#include "tutorial/board_calls.h"
#include "tutorial/tutorial_panel_builder.h"

namespace tutorial {

// The real delivery button and skip button, so that their pictures sit
// where the player will find them (either may be missing).
struct TripFinishTargets {
  engine::GameObject* deliveryButton = nullptr;
  engine::GameObject* skipButton = nullptr;
};

// A hidden panel "LearingFinish" filling `parent`.
TutorialPanel BuildTripFinishTutorial(engine::GameObject& parent, const TripFinishTargets& targets,
                                     GameManagerCalls calls, const data::LearingResource& texts);

}  // namespace tutorial

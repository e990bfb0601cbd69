// The who-drives tutorial panel: explains hired drivers, then has the player
// drive the first job.
#pragma once

#include "tutorial/board_calls.h"
#include "tutorial/tutorial_panel_builder.h"

namespace tutorial {

struct SelectDriverTutorialTargets {
  engine::GameObject* myDriver = nullptr;    // the player's own card
  engine::GameObject* driver = nullptr;      // the first driver slot
  engine::GameObject* driverEnd = nullptr;   // the last one; the marker spans them
  engine::ui::Button* myDriverButton = nullptr;   // drive it yourself
  engine::ui::Button* myDriverButton1 = nullptr;  // close the panel
};

// A hidden panel "SelectDriverLearing" filling `panel`.
TutorialPanel BuildSelectDriverTutorial(engine::GameObject& selectPanel, const SelectDriverTutorialTargets& targets,
                                       JobsControlCalls calls, const data::LearingResource& texts);

}  // namespace tutorial

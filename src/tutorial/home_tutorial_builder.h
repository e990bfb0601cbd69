// The home hub's tutorial panel: walks the player over the hub's buttons and
// ends by opening the job board.
#pragma once

#include "tutorial/tutorial_panel_builder.h"

namespace tutorial {

// The hub's parts the tutorial points at. `jobs` is the button that opens
// the job board: hidden while the tutorial tours the hub, shown again at
// its end.
struct HomeTutorialTargets {
  engine::GameObject* garage = nullptr;
  engine::GameObject* jobs = nullptr;
  engine::GameObject* drivers = nullptr;
  engine::GameObject* company = nullptr;
  engine::GameObject* settings = nullptr;
  engine::GameObject* skills = nullptr;  // the level on the profile strip
  engine::GameObject* homePanel = nullptr;
  engine::GameObject* jobPanel = nullptr;
};

// A hidden panel "LearingPanel" filling `hub`.
TutorialPanel BuildHomeTutorial(engine::GameObject& hub, const HomeTutorialTargets& targets,
                               const data::LearingResource& texts);

}  // namespace tutorial

// The job board's tutorial panel: reads the first card's level, time and pay
// to the player, then picks that card.
#pragma once

#include "tutorial/board_calls.h"
#include "tutorial/tutorial_panel_builder.h"

namespace tutorial {

struct JobTutorialTargets {
  engine::GameObject* card = nullptr;  // the first card
  engine::GameObject* level = nullptr;
  engine::GameObject* time = nullptr;
  engine::GameObject* money = nullptr;
  engine::ui::Button* cardButton = nullptr;    // the first card's take-job button
  engine::ui::Button* selectButton = nullptr;  // and its watch-ad button
  engine::GameObject* previous = nullptr;      // the paging buttons
  engine::GameObject* next = nullptr;
};

// A hidden panel "JobLearing" filling `board`.
TutorialPanel BuildJobTutorial(engine::GameObject& board, const JobTutorialTargets& targets, JobsControlCalls calls,
                              const data::LearingResource& texts);

}  // namespace tutorial

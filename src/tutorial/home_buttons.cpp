/*
 * Leads the home hub's tour from marker to marker. From step 1 to step 6 each step first hides the
 * marker the one before it showed, so the steps rely on running in order. The real `startJob` is
 * hidden at step -1 and comes back at step 6.
 */
#include "tutorial/home_buttons.h"

#include "engine/core/game_object.h"
#include "tutorial/pointer_pulse.h"
#include "tutorial/stage_ops.h"

namespace tutorial {
namespace {

void Animate(engine::GameObject* object, bool value) {
  if (!object) return;
  if (auto* pulse = object->GetComponent<PointerPulse>()) pulse->SetEnabled(value);
}

}  // namespace

void HomeButtons::OpenButton(int32_t index) {
  switch (index) {
    case -1:
      Hide(startJob);
      Animate(learingStartJob, false);
      Show(learingStartJob);
      break;
    case 0:
      Show(garage);
      break;
    case 1:
      Hide(garage);
      Show(job);
      // Pressing this marker calls Learnig::Next, so it is held back until step 6 lest it advance
      // the tour early.
      SetPressable(job, false);
      Animate(learingStartJob, true);
      MoveToSibling(learingStartJob, startJobFrontIndex);
      break;
    case 2:
      Hide(job);
      Animate(learingStartJob, false);
      MoveToSibling(learingStartJob, startJobBackIndex);
      // The half size lasts until Learnig sets the scale to 1 for a repeat run.
      ScaleTo(learingStartJob, 0.5f);
      Show(drivers);
      break;
    case 3:
      Hide(drivers);
      Show(company);
      break;
    case 4:
      Hide(company);
      Show(skills);
      break;
    case 5:
      Hide(skills);
      Show(settings);
      break;
    case 6:
      Hide(settings);
      Show(job);
      Show(startJob);
      SetPressable(job, true);
      Hide(learingStartJob);
      break;
    case 7:
      Hide(homePanel);
      Show(jobPanel);
      break;
    default:
      break;
  }
}

}  // namespace tutorial

#include "tutorial/select_driver_tutorial_builder.h"

#include "tutorial/learning.h"

namespace tutorial {

TutorialPanel BuildSelectDriverTutorial(engine::GameObject& selectPanel, const SelectDriverTutorialTargets& targets,
                                       JobsControlCalls calls, const data::LearingResource& texts) {
  BoxPlace place;
  // Under the drivers' cards and the frames round them, inside the panel's
  // card, clear of its title and the job's name.
  place.anchor = {0.5f, 1};
  place.offset = {0, -148};
  place.size = {1640, 140};
  TutorialPanel panel = BuildTutorialPanel(selectPanel, "SelectDriverLearing", Sceene::SelectDirve, texts, place, true);
  SelectDriver& s = panel.learning->selectDriver;
  s.myDriver = &CreatePointer(panel, "MyDriver", targets.myDriver);
  s.driver = &CreatePointer(panel, "Driver", targets.driver, targets.driverEnd);
  s.myDriverButton = targets.myDriverButton;
  s.myDriverButton1 = targets.myDriverButton1;
  s.jobsControl = std::move(calls);
  return panel;
}

}  // namespace tutorial

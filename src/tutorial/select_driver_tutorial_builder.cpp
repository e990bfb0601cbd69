#include "tutorial/select_driver_tutorial_builder.h"

#include "tutorial/learnig.h"

namespace tutorial {

LearingPanel BuildSelectDriverTutorial(engine::GameObject& selectPanel, const SelectDriverTutorialTargets& targets,
                                       JobsControlCalls calls, const data::LearingResource& texts) {
  BoxPlace place;
  // Under the drivers' cards and the frames round them, inside the panel's
  // card, clear of its title and the job's name.
  place.anchor = {0.5f, 1};
  place.offset = {0, -148};
  place.size = {1640, 140};
  LearingPanel panel = BuildLearingPanel(selectPanel, "SelectDriverLearing", Sceene::SelectDirve, texts, place, true);
  SelectDriver& s = panel.learnig->selectDriver;
  s.myDriver = &CreatePointer(panel, "MyDriver", targets.myDriver);
  s.driver = &CreatePointer(panel, "Driver", targets.driver, targets.driverEnd);
  s.myDriverButton = targets.myDriverButton;
  s.myDriverButton1 = targets.myDriverButton1;
  s.jobsControl = std::move(calls);
  return panel;
}

}  // namespace tutorial

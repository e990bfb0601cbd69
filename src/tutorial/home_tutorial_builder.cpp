#include "tutorial/home_tutorial_builder.h"

#include "engine/ui/builders.h"
#include "menu/menu_style.h"
#include "tutorial/learning.h"
#include "tutorial/pointer_pulse.h"
#include "tutorial/spotlight_shade.h"

namespace tutorial {
namespace style = menu::style;

TutorialPanel BuildHomeTutorial(engine::GameObject& hub, const HomeTutorialTargets& targets,
                               const data::LearingResource& texts) {
  BoxPlace place;
  place.portrait = true;
  // A column right of the truck: clear of its name under it, of the START
  // HERE badge and the buttons below, and of the profile strip and the ad
  // button above.
  place.column = true;
  place.anchor = {0.5f, 0.5f};
  place.offset = {640, -20};
  place.size = {600, 680};
  TutorialPanel panel = BuildTutorialPanel(hub, "LearingPanel", Sceene::Home, texts, place, true);
  HomeButtons& b = panel.learning->homeButtons;
  b.garage = &CreatePointer(panel, "Garage", targets.garage);
  b.job = &CreatePointer(panel, "Job", targets.jobs);
  // The job marker stands in for the hidden JOBS button: pressing it, once
  // the tutorial lets it react, goes on to the board as NEXT does.
  auto& jobButton = b.job->AddComponent<engine::ui::Button>();
  auto& jobImage = b.job->AddComponent<engine::ui::Image>();
  jobImage.color = style::kGo;
  // It reads as the button it stands in for.
  engine::ui::CreateText(*b.job, "Text", "JOBS", 42, {0.5f, 0.5f}, {0, 0}, {280, 130}).bold = true;
  Learnig* learning = panel.learning;
  jobButton.onClick.AddListener([learning] { learning->Next(); });
  b.drivers = &CreatePointer(panel, "Drivers", targets.drivers);
  b.company = &CreatePointer(panel, "Company", targets.company);
  b.settings = &CreatePointer(panel, "Settings", targets.settings);
  b.skills = &CreatePointer(panel, "Skills", targets.skills);
  b.startJob = targets.jobs;
  b.homePanel = targets.homePanel;
  b.jobPanel = targets.jobPanel;

  // A badge over the JOBS button that pulses while the tutorial talks about it.
  engine::GameObject& anchor = CreatePointer(panel, "StartJobAnchor", targets.jobs);
  panel.shade->holes.pop_back();  // it marks, it does not light up
  anchor.SetActive(true);
  for (size_t i = anchor.ChildCount(); i-- > 0;) anchor.Child(i).SetActive(false);  // no frame of its own
  engine::GameObject& badge =
      engine::ui::CreateBox(anchor, "LearingStartJob", style::kHighlight, {0.5f, 0}, {0, -50},
                            {300, 70});
  badge.GetComponent<engine::ui::Image>()->cornerRadius = 35;
  badge.GetComponent<engine::ui::Image>()->raycastTarget = false;
  engine::ui::CreateText(badge, "Text", "START HERE", 36, {0.5f, 0.5f}, {0, 0}, {300, 70},
                         style::kInk)
      .bold = true;
  badge.AddComponent<PointerPulse>();
  badge.SetActive(false);
  b.learingStartJob = &badge;
  RaiseBox(panel);
  return panel;
}

}  // namespace tutorial

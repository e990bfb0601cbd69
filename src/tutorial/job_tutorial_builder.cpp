#include "tutorial/job_tutorial_builder.h"

#include "tutorial/learning.h"

namespace tutorial {

TutorialPanel BuildJobTutorial(engine::GameObject& board, const JobTutorialTargets& targets, JobsControlCalls calls,
                              const data::LearingResource& texts) {
  BoxPlace place;
  // Under the cards and the frame round the first one, where the paging
  // buttons stand (the tour puts them away); it ends with the row of cards
  // on the right and keeps clear of the offline notice on the left.
  place.offset = {270, -104};
  place.size = {1150, 188};
  TutorialPanel panel = BuildTutorialPanel(board, "JobLearing", Sceene::Job, texts, place, true);
  JobButtons& b = panel.learning->jobButtons;
  b.cartPanel = &CreatePointer(panel, "CartPanel", targets.card);
  b.level = &CreatePointer(panel, "Level", targets.level);
  b.time = &CreatePointer(panel, "Time", targets.time);
  b.money = &CreatePointer(panel, "Money", targets.money);
  b.cardButton = targets.cardButton;
  b.selectButton = targets.selectButton;
  b.previous = targets.previous;
  b.next = targets.next;
  b.jobsControl = std::move(calls);
  return panel;
}

}  // namespace tutorial

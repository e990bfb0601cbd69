/*
 * Points at the level, time and money of a job card in turn, keeping the card's buttons
 * unpressable and the paging hidden meanwhile.
 */
#include "tutorial/job_buttons.h"

#include "tutorial/stage_ops.h"

namespace tutorial {

void JobButtons::ShowPaging(bool shown) {
  for (engine::GameObject* button : {previous, next}) shown ? Show(button) : Hide(button);
}

void JobButtons::OpenButton(int32_t count) {
  switch (count) {
    case -1:
      SetPressable(cardButton, false);
      SetPressable(selectButton, false);
      ShowPaging(false);
      break;
    case 0:
      Show(cartPanel);
      Show(level);
      break;
    case 1:
      Hide(level);
      Show(time);
      break;
    case 2:
      Hide(time);
      Show(money);
      break;
    case 3:
      Hide(money);
      Hide(cartPanel);
      // Undoes the block from step -1; paging waits for step 4, after which Learnig closes the
      // panel and selects mission 0.
      SetPressable(cardButton, true);
      SetPressable(selectButton, true);
      break;
    case 4:
      ShowPaging(true);
      break;
    default:
      break;
  }
}

}  // namespace tutorial

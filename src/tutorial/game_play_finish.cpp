#include "tutorial/game_play_finish.h"

#include "tutorial/stage_ops.h"

namespace tutorial {

// The text box keeps its place through every step: the rows of the choice
// appear one a step beside it, each as its text describes it.
void GamePlayFinish::OpenButtons(int32_t count) {
  switch (count) {
    case 0:
      Show(deliveryButton);
      break;
    case 1:
      Hide(deliveryButton);
      Show(deliveryPanel);
      Hide(forward);
      Hide(skip);
      break;
    case 2:
      Show(forward);
      break;
    case 3:
      Show(skip);
      break;
    case 4:
      Hide(deliveryPanel);
      Show(deliverySkipButton);
      break;
    case 5:
      Hide(deliverySkipButton);
      break;
    default:
      break;
  }
}

}  // namespace tutorial

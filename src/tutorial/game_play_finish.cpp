#include "tutorial/game_play_finish.h"

#include "tutorial/stage_ops.h"

namespace tutorial {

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
      MoveTo(learingPanel, {0, -150, 0});
      Show(forward);
      break;
    case 3:
      MoveTo(learingPanel, {0, -300, 0});
      Show(skip);
      break;
    case 4:
      MoveTo(learingPanel, {0, 0, 0});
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

/*
 * Reveals the control that belongs to each step of the trip-start tutorial; no step here hides
 * anything, so controls shown earlier stay up as later ones join them.
 */
#include "tutorial/game_play_start.h"

#include "tutorial/stage_ops.h"

namespace tutorial {

void GamePlayStart::OpenButtons(int32_t count) {
  switch (count) {
    case 0: Show(gas); break;
    case 1: Show(brake); break;
    case 2: Show(right); break;
    case 3: Show(left); break;
    case 4: Show(handBrake); break;
    case 5: Show(starStop); break;
    case 6: Show(gear); break;
    case 7: Show(pause); break;
    case 8:
      Show(trailerHeat);
      Show(truckHeat);
      break;
    case 9: Show(camera); break;
    case 10: Show(righLight); break;
    case 11: Show(leftLight); break;
    case 12: Show(hazard); break;
    case 13: Show(horn); break;
    case 14: Show(attach); break;
    // Learnig also passes -1, 15 and 16 here, and those change no control.
    default: break;
  }
}

}  // namespace tutorial

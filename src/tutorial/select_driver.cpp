/*
 * Turns a step number into changes of the screen parts, using helpers that skip parts left null.
 */
#include "tutorial/select_driver.h"

#include "tutorial/stage_ops.h"

namespace tutorial {

void SelectDriver::OpenButton(int32_t count) {
  switch (count) {
    // Both buttons stay locked through step 0 as well, until step 1 frees them.
    case -1:
      SetPressable(myDriverButton, false);
      SetPressable(myDriverButton1, false);
      break;
    case 0:
      Show(driver);
      break;
    case 1:
      Hide(driver);
      SetPressable(myDriverButton, true);
      SetPressable(myDriverButton1, true);
      break;
    default:
      break;
  }
}

}  // namespace tutorial

/*
 * Moves the arrow up and down in an endless routine, counted from the height it has at the start.
 */
#include "trip/trailer_arrow_anim.h"

#include "engine/core/game_object.h"

namespace trip {

void TrailerArrowAnim::OnStarted() {
  AddTransform = Object().Position();
  PosY = AddTransform.y;
  PosTop = PosY + 5;
  PosLower = PosY - 5;
  StartRoutine(Bob());
}

engine::Routine TrailerArrowAnim::Bob() {
  constexpr float kStep = 0.1f;
  engine::WaitSeconds wait{0.03};
  for (;;) {
    for (float counter = PosY; counter < PosTop; counter += kStep) {
      AddTransform.y += kStep;
      Object().SetPosition(AddTransform);
      co_await wait;
    }
    // The count restarts at PosY but the arrow is at the top, so these 5 units bring it back to
    // its starting height, not below it.
    for (float counter = PosY; counter > PosLower; counter -= kStep) {
      AddTransform.y -= kStep;
      Object().SetPosition(AddTransform);
      co_await wait;
    }
  }
}

}  // namespace trip

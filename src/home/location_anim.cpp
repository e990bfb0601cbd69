#include "home/location_anim.h"

#include "engine/ui/image.h"

namespace home {

// Hiding the marker's panel stops the blinking; showing it again starts over.
void LocationAnim::OnEnabled() {
  wait = engine::WaitSeconds{waitTime};
  StartRoutine(Blink());
}

engine::Routine LocationAnim::Blink() {
  for (;;) {
    sprite->SetEnabled(true);
    co_await wait;
    sprite->SetEnabled(false);
    co_await wait;
  }
}

}  // namespace home

// Blinks a marker picture: shown for `waitTime` seconds, hidden for as long,
// for as long as it exists.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Image;
}

namespace home {

class LocationAnim : public engine::Component {
 public:
  engine::WaitSeconds wait;
  engine::ui::Image* sprite = nullptr;
  float waitTime = 0.5f;

  void OnEnabled() override;

 private:
  engine::Routine Blink();
};

}  // namespace home

// A tutorial marker that swells and shrinks while enabled, to draw the eye.
// Runs on real time, so it keeps pulsing while the game is slowed or paused.
// Disabled, it rests at the object's own scale.
#pragma once

#include "engine/core/component.h"

namespace tutorial {

class PointerPulse : public engine::Component {
 public:
  float periodSeconds = 0.8f;
  float amplitude = 0.15f;  // of the resting scale

  void OnUpdate() override;
  void OnDisabled() override;

 private:
  float phase_ = 0;
};

}  // namespace tutorial

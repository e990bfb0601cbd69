// The marker arrow over the trailer to couple: bobs up about 5 units and
// back, 0.1 every 0.03 s of game time, from its first frame on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace trip {

class TrailerArrowAnim : public engine::Component {
 public:
  float PosY = 0;
  float PosTop = 0;
  float PosLower = 0;
  engine::Vec3 AddTransform;

  void OnStarted() override;

 private:
  engine::Routine Bob();
};

}  // namespace trip

// The dashboard gauges: speedometer, tachometer, fuel and heat, read from the
// driven truck each frame.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace trip {

class HudGauges : public engine::Component {
 public:
  static constexpr float kSpeedometerTopKmh = 140;

  engine::ui::Image* speedNeedle = nullptr;  // radial fills: the needle's sweep
  engine::ui::Text* speedText = nullptr;
  engine::ui::Image* rpmNeedle = nullptr;
  engine::ui::Image* fuelNeedle = nullptr;
  engine::ui::Image* heatNeedle = nullptr;

  void OnUpdate() override;
};

}  // namespace trip

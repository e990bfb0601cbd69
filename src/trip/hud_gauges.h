// The dashboard gauges: speedometer, tachometer, fuel and heat, and the
// low-fuel lamp, read from the driven truck each frame.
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
  // The low-fuel lamp: amber below 15 % of the tank, dark above.
  engine::ui::Image* fuelLamp = nullptr;
  static constexpr engine::Color kLampOff = engine::Color::Rgb(70, 60, 40);
  static constexpr engine::Color kLampLit = engine::Color::Rgb(255, 170, 20);

  void OnUpdate() override;
};

}  // namespace trip

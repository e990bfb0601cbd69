// The dashboard gauges: speedometer, tachometer, fuel and heat with their
// needles, the gear shown in the tachometer, the health bars' figures and
// the low-fuel lamp, read from the driven truck and the trip each frame.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace trip {

// A dial's needle: a row of dots from the hub to the rim, swept through
// kSweepDegrees either side of straight up.
struct DialNeedle {
  static constexpr int kDots = 7;
  static constexpr float kSweepDegrees = 120;
  std::array<engine::ui::RectTransform*, kDots> dots{};
  float length = 0;
  float shown = -1;  // the share last drawn

  // Points the needle at `share` (0..1 of the scale).
  void Point(float share);
  // Where on the dial `share` of the scale sits, `radius` from the hub (y down).
  static engine::Vec2 At(float share, float radius);
};

// The gear as the driver reads it: R, N (engine off) or D and the gear's number.
std::string GearText(int gear, bool engineRunning);

class HudGauges : public engine::Component {
 public:
  static constexpr float kSpeedometerTopKmh = 140;

  DialNeedle speedNeedle, rpmNeedle, fuelNeedle, heatNeedle;
  engine::ui::Text* speedText = nullptr;
  engine::ui::Text* gearText = nullptr;
  engine::ui::Text* truckHealth = nullptr;  // the bars' figures, "100 %"
  engine::ui::Text* trailerHealth = nullptr;
  // The parking countdown: a ring that fills and the seconds left.
  engine::GameObject* parkRing = nullptr;
  engine::ui::Image* parkFill = nullptr;
  engine::ui::Text* parkText = nullptr;
  // The low-fuel lamp: amber below 15 % of the tank, dark above.
  engine::ui::Image* fuelLamp = nullptr;
  static constexpr engine::Color kLampOff = engine::Color::Rgb(70, 60, 40);
  static constexpr engine::Color kLampLit = engine::Color::Rgb(255, 170, 20);

  void OnUpdate() override;

 private:
  int shownSpeed_ = -1;
  std::string shownGear_;
  int shownTruck_ = -1, shownTrailer_ = -1;
  int shownTenths_ = -1;
};

}  // namespace trip

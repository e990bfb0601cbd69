// A round widget turned by dragging a pointer around its centre: the angle
// follows the pointer's path (several turns add up) up to a lock either way,
// and springs back to straight when let go. Its child "Knob" shows the turn
// on the rim.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/pointer_target.h"

namespace engine::ui {

class DragWheel : public Component, public PointerTarget {
 public:
  float lockDegrees = 540;        // the turn either way that stops it
  float returnDegreesPerSecond = 900;

  float Degrees() const { return degrees_; }  // + clockwise on screen
  bool Held() const { return pointer_.has_value(); }

  bool TakesPointer() const override { return IsActiveAndEnabled(); }
  void PointerDown(long long pointer, Vec2 canvasPoint) override;
  void PointerDrag(long long pointer, Vec2 canvasPoint) override;
  void PointerUp(long long pointer) override;

  void OnEnabled() override { ShowKnob(); }
  void OnUpdate() override;
  void OnDisabled() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void ShowKnob();
  std::optional<long long> pointer_;
  float lastAngle_ = 0;  // the pointer's direction from the centre, degrees
  float degrees_ = 0;
};

}  // namespace engine::ui

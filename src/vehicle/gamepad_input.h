// A game controller: left stick steers, right trigger drives, left trigger
// brakes and reverses; South handbrake, Start engine, the d-pad indicators
// (left, right), hazard (down) and lights (up), West horn, North camera, East gear.
#pragma once

#include <array>

#include "vehicle/drive_input.h"

namespace vehicle {

enum class GamepadAxis : int { LeftX, LeftTrigger, RightTrigger, Count };
enum class GamepadButton : int { South, East, West, North, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

class GamepadDriveInput final : public DriveInputSource {
 public:
  // Sticks -1..1, triggers 0..1; values beyond are clamped.
  void SetAxis(GamepadAxis axis, float value);
  void SetButton(GamepadButton button, bool down);
  DriveInput Read() const override;

  static constexpr float kDeadZone = 0.12f;

 private:
  std::array<float, size_t(GamepadAxis::Count)> axes_{};
  std::array<bool, size_t(GamepadButton::Count)> buttons_{};
};

}  // namespace vehicle

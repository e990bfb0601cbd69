/*
 * Stores the last value set for each axis and button and turns them into a DriveInput when Read is
 * called; a value holds until it is set again.
 */
#include "vehicle/gamepad_input.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

void GamepadDriveInput::SetAxis(GamepadAxis axis, float value) {
  // Only the stick has a negative side, so a trigger below zero is cut to rest; a NaN or infinite
  // value also reads as 0.
  float lo = axis == GamepadAxis::LeftX ? -1.0f : 0.0f;
  axes_[size_t(axis)] = std::isfinite(value) ? std::clamp(value, lo, 1.0f) : 0.0f;
}

void GamepadDriveInput::SetButton(GamepadButton button, bool down) { buttons_[size_t(button)] = down; }

DriveInput GamepadDriveInput::Read() const {
  auto dead = [](float v) {
    if (std::abs(v) < kDeadZone) return 0.0f;
    // Taking the dead zone off before rescaling lets the output rise from 0 at its edge instead of
    // jumping: 0.56 gives (0.56 - 0.12) / 0.88 = 0.5, and 1 still gives 1.
    return (v - std::copysign(kDeadZone, v)) / (1 - kDeadZone);
  };
  auto b = [&](GamepadButton x) { return buttons_[size_t(x)]; };
  DriveInput in;
  in.steer = dead(axes_[size_t(GamepadAxis::LeftX)]);
  in.throttle = dead(axes_[size_t(GamepadAxis::RightTrigger)]) - dead(axes_[size_t(GamepadAxis::LeftTrigger)]);
  in.handbrake = b(GamepadButton::South);
  in.SetHeld(DriveButton::Engine, b(GamepadButton::Start));
  in.SetHeld(DriveButton::Lights, b(GamepadButton::DpadUp));
  in.SetHeld(DriveButton::Hazard, b(GamepadButton::DpadDown));
  in.SetHeld(DriveButton::LeftIndicator, b(GamepadButton::DpadLeft));
  in.SetHeld(DriveButton::RightIndicator, b(GamepadButton::DpadRight));
  in.SetHeld(DriveButton::Horn, b(GamepadButton::West));
  in.SetHeld(DriveButton::Camera, b(GamepadButton::North));
  in.SetHeld(DriveButton::Gear, b(GamepadButton::East));
  return in;
}

}  // namespace vehicle

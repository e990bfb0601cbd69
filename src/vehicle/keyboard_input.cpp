/*
 * Builds drive inputs from three sources through the same action bindings: keys reported by name,
 * the platform's keyboard and its game controller. Each source supplies a test for whether an
 * action is held, and FromHeld turns the answers into throttle, steering, handbrake and buttons.
 * The controller then puts analogue values in place of the throttle and steering.
 * PlatformKeyPresses counts presses rather than holds, so a tap between two reads still shows.
 */
#include "vehicle/keyboard_input.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

using engine::device::Input;

// For an action not listed here the button is left as it was, so callers must test the result
// before using it.
bool ButtonOfAction(DriveAction action, DriveButton& button) {
  switch (action) {
    case DriveAction::Engine: button = DriveButton::Engine; return true;
    case DriveAction::Lights: button = DriveButton::Lights; return true;
    case DriveAction::Horn: button = DriveButton::Horn; return true;
    case DriveAction::LeftIndicator: button = DriveButton::LeftIndicator; return true;
    case DriveAction::RightIndicator: button = DriveButton::RightIndicator; return true;
    case DriveAction::Hazard: button = DriveButton::Hazard; return true;
    case DriveAction::Camera: button = DriveButton::Camera; return true;
    case DriveAction::Gear: button = DriveButton::Gear; return true;
    default: return false;
  }
}

// Keys are kept in a set, so repeated downs of a held key count once and a single release clears
// it; releasing a key that is not down does nothing.
void KeyboardDriveInput::SetKey(std::string_view name, bool down) {
  if (down)
    down_.emplace(name);
  else if (auto it = down_.find(name); it != down_.end())
    down_.erase(it);
}

bool KeyboardDriveInput::Down(DriveAction action) const {
  const auto& keys = BindingOf(action).keys;
  return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return down_.count(k) > 0; });
}

namespace {

// Fills a drive input from "is this action held" for the digital bindings.
template <typename HeldFn>
DriveInput FromHeld(HeldFn held) {
  DriveInput in;
  // Opposite actions held together cancel to 0.
  in.throttle = float(held(DriveAction::Accelerate)) - float(held(DriveAction::BrakeReverse));
  in.steer = float(held(DriveAction::SteerRight)) - float(held(DriveAction::SteerLeft));
  in.handbrake = held(DriveAction::Handbrake);
  for (size_t i = 0; i < size_t(DriveAction::Count); ++i) {
    DriveButton b;
    // The order of the tests matters: b has no value until ButtonOfAction returns true.
    if (ButtonOfAction(DriveAction(i), b) && held(DriveAction(i))) in.SetHeld(b, true);
  }
  return in;
}

constexpr float kDeadZone = 0.12f;

float Dead(float v) {
  if (!std::isfinite(v) || std::abs(v) < kDeadZone) return 0;
  return std::clamp((v - std::copysign(kDeadZone, v)) / (1 - kDeadZone), -1.0f, 1.0f);
}

}  // namespace

DriveInput KeyboardDriveInput::Read() const {
  return FromHeld([this](DriveAction a) { return Down(a); });
}

DriveInput ReadPlatformKeyboard() {
  const Input& input = Input::Get();
  return FromHeld([&input](DriveAction a) {
    const auto& keys = BindingOf(a).keys;
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return input.Held(k); });
  });
}

uint32_t PlatformKeyPresses(DriveAction action) {
  uint32_t n = 0;
  // The sum covers the keys bound now, so a change of bindings can move it without a press.
  for (const std::string& k : BindingOf(action).keys) n += Input::Get().PressCount(k);
  return n;
}

DriveInput ReadPlatformController() {
  const Input& input = Input::Get();
  if (input.Controllers().empty()) return {};
  DriveInput in = FromHeld([&input](DriveAction a) {
    const auto& b = BindingOf(a).padButton;
    return b && input.PadHeld(*b);
  });
  // Axes: a stick's half for a steer direction, a trigger for a pedal.
  auto axis = [&input](DriveAction a, float sign) {
    const auto& x = BindingOf(a).padAxis;
    if (!x) return 0.0f;
    float v = Dead(input.PadAxisValue(*x)) * sign;
    // Cuts off the half of the axis that belongs to the opposite direction.
    return std::max(v, 0.0f);
  };
  in.throttle = std::clamp(axis(DriveAction::Accelerate, 1) - axis(DriveAction::BrakeReverse, 1), -1.0f, 1.0f);
  // With both directions on one stick at -0.56, right is cut to 0 and left, its sign flipped,
  // gives 0.5, so the steer is 0 - 0.5 = -0.5.
  in.steer = std::clamp(axis(DriveAction::SteerRight, 1) - axis(DriveAction::SteerLeft, -1), -1.0f, 1.0f);
  return in;
}

}  // namespace vehicle

/*
 * Holds input state that setters fill from events and the game then polls by key name. BeginFrame
 * has to come before a frame's events, because it wipes the presses that SetKey records. Keys are
 * stored by SDL scancode. Buttons and axes are read from the first controller, while the sensor
 * getters prefer the device and then search all controllers.
 */
#include "engine/platform/input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::platform {
namespace {
int Scancode(std::string_view key) { return int(SDL_GetScancodeFromName(std::string(key).c_str())); }
}  // namespace

Input& Input::Get() {
  static Input input;
  return input;
}

bool Input::Held(std::string_view key) const {
  // SDL gives scancode 0 for a name it does not know, so an unknown key reads as not held.
  int s = Scancode(key);
  return s > 0 && size_t(s) < kKeys && held_[size_t(s)];
}

bool Input::PressedThisFrame(std::string_view key) const {
  int s = Scancode(key);
  return s > 0 && size_t(s) < kKeys && pressed_[size_t(s)];
}

std::string Input::KeyPressedThisFrame() const {
  // When several keys went down in one frame the lowest scancode wins, not the earliest press.
  for (size_t s = 1; s < kKeys; ++s)
    if (pressed_[s]) return SDL_GetScancodeName(SDL_Scancode(s));
  return {};
}

uint32_t Input::PressCount(std::string_view key) const {
  int s = Scancode(key);
  return s > 0 && size_t(s) < kKeys ? presses_[size_t(s)] : 0;
}

float Input::Horizontal() const {
  float v = float(Held("Right") || Held("D")) - float(Held("Left") || Held("A"));
  float stick = PadAxisValue(PadAxis::LeftX);
  // Stick values up to 0.15 are ignored, so a stick slightly off centre does not steer. D held
  // with the stick at 0.5 sums to 1.5 and is clamped to 1.
  if (std::abs(stick) > 0.15f) v += stick;
  return std::clamp(v, -1.0f, 1.0f);
}

float Input::Vertical() const {
  float v = float(Held("Up") || Held("W")) - float(Held("Down") || Held("S"));
  // The pad's y axis points down, so it is negated to make up positive like the keys.
  float stick = -PadAxisValue(PadAxis::LeftY);
  if (std::abs(stick) > 0.15f) v += stick;
  return std::clamp(v, -1.0f, 1.0f);
}

bool Input::PadHeld(PadButton b) const { return !controllers_.empty() && controllers_[0].buttons[size_t(b)]; }

float Input::PadAxisValue(PadAxis a) const { return controllers_.empty() ? 0 : controllers_[0].axes[size_t(a)]; }

bool Input::HasGyro() const {
  if (deviceGyro_) return true;
  return std::any_of(controllers_.begin(), controllers_.end(), [](const Controller& c) { return c.hasGyro; });
}

Vec3 Input::Gyro() const {
  if (deviceGyro_) return deviceGyroRates_;
  for (const Controller& c : controllers_)
    if (c.hasGyro) return c.gyro;
  return {};
}

bool Input::HasAccelerometer() const {
  return deviceAccel_ ||
         std::any_of(controllers_.begin(), controllers_.end(), [](const Controller& c) { return c.hasAccel; });
}

Vec3 Input::Acceleration() const {
  if (deviceAccel_) return deviceAccelValue_;
  for (const Controller& c : controllers_)
    if (c.hasAccel) return c.accel;
  return {};
}

void Input::BeginFrame() { pressed_.reset(); }

void Input::SetKey(int scancode, bool down) {
  if (scancode <= 0 || size_t(scancode) >= kKeys) return;
  // Key repeats arrive as further downs and must not count again. Releasing leaves the pressed bit
  // set, so a tap within one frame still shows in PressedThisFrame.
  if (down && !held_[size_t(scancode)]) {
    pressed_[size_t(scancode)] = true;
    ++presses_[size_t(scancode)];
  }
  held_[size_t(scancode)] = down;
  if (down) lastDevice_ = InputDevice::Keyboard;
}

void Input::SetMouseButton(int button, bool down) {
  if (button >= 1 && button <= 3) mouseButtons_[size_t(button)] = down;
  if (down) lastDevice_ = InputDevice::Mouse;
}

void Input::TouchDown(long long id, Vec2 position) {
  // Dropping an old entry first keeps at most one touch per id.
  TouchUp(id);
  touches_.push_back({id, position});
  lastDevice_ = InputDevice::Touch;
}

void Input::TouchMoved(long long id, Vec2 position) {
  for (Touch& t : touches_)
    if (t.id == id) t.position = position;
}

void Input::TouchUp(long long id) {
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; }),
                 touches_.end());
}

// Press counts, mouse position, controllers and the last device survive a clear.
void Input::Clear() {
  held_.reset();
  pressed_.reset();
  mouseButtons_ = {};
  touches_.clear();
}

}  // namespace engine::platform

/*
 * Keeps key, mouse and touch state between the event pump's writes and the game's reads. Keys live
 * in tables indexed by scancode: a name is turned into an index on each query, while SetKey takes
 * the index directly. BeginFrame must run before a frame's key events are written, or its reset
 * would wipe their presses.
 */
#include "engine/platform/sdl_input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

namespace engine::platform {
namespace {
// SDL gives 0 for a name it doesn't know, and the callers' `s > 0` tests turn that into not held,
// not pressed or a count of 0.
int Scancode(std::string_view key) { return int(SDL_GetScancodeFromName(std::string(key).c_str())); }
}  // namespace

using device::InputDevice;
using device::Touch;

SdlInput& SdlInput::Shared() {
  static SdlInput input;
  return input;
}

bool SdlInput::Held(std::string_view key) const {
  int s = Scancode(key);
  return s > 0 && size_t(s) < kKeys && held_[size_t(s)];
}

bool SdlInput::PressedThisFrame(std::string_view key) const {
  int s = Scancode(key);
  return s > 0 && size_t(s) < kKeys && pressed_[size_t(s)];
}

std::string SdlInput::KeyPressedThisFrame() const {
  for (size_t s = 1; s < kKeys; ++s)
    if (pressed_[s]) return SDL_GetScancodeName(SDL_Scancode(s));
  return {};
}

uint32_t SdlInput::PressCount(std::string_view key) const {
  int s = Scancode(key);
  return s > 0 && size_t(s) < kKeys ? presses_[size_t(s)] : 0;
}

std::optional<Vec3> SdlInput::DeviceGyro() const {
  if (deviceGyro_) return deviceGyroRates_;
  return std::nullopt;
}

std::optional<Vec3> SdlInput::DeviceAcceleration() const {
  if (deviceAccel_) return deviceAccelValue_;
  return std::nullopt;
}

void SdlInput::BeginFrame() { pressed_.reset(); }

void SdlInput::SetKey(int scancode, bool down) {
  if (scancode <= 0 || size_t(scancode) >= kKeys) return;
  // Only a change from up to down is a press, so key repeat adds none.
  if (down && !held_[size_t(scancode)]) {
    pressed_[size_t(scancode)] = true;
    ++presses_[size_t(scancode)];
  }
  held_[size_t(scancode)] = down;
  if (down) lastDevice_ = InputDevice::Keyboard;
}

void SdlInput::SetMouseButton(int button, bool down) {
  if (button >= 1 && button <= 3) mouseButtons_[size_t(button)] = down;
  if (down) lastDevice_ = InputDevice::Mouse;
}

void SdlInput::TouchDown(long long id, Vec2 position) {
  // An entry with the same id goes first, so a finger is listed once even if its up event was
  // missed.
  TouchUp(id);
  touches_.push_back({id, position});
  lastDevice_ = InputDevice::Touch;
}

void SdlInput::TouchMoved(long long id, Vec2 position) {
  for (Touch& t : touches_)
    if (t.id == id) t.position = position;
}

void SdlInput::TouchUp(long long id) {
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; }),
                 touches_.end());
}

// Press counts, mouse position, controllers and sensor values survive this.
void SdlInput::Clear() {
  held_.reset();
  pressed_.reset();
  mouseButtons_ = {};
  touches_.clear();
}

}  // namespace engine::platform

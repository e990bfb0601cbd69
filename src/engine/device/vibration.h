// Vibration of the player's device: rumble on a game controller. Every call
// is counted, with or without a controller, so tests can see it. The
// platform plugs in its rumble while it has controllers open.
#pragma once

#include <functional>

namespace engine::device {

class Vibration {
 public:
  // Rumbles for `seconds` at `strength` 0..1; false when nothing can rumble.
  static bool Vibrate(float strength = 1, float seconds = 0.3f);
  static int Calls();
  static void ResetCalls();
  // The platform's rumble, or none (headless runs).
  using Backend = std::function<bool(float strength, float seconds)>;
  static void SetBackend(Backend backend);
};

}  // namespace engine::device

/*
 * Counts each vibration request, then passes it to the backend with strength clamped to 0..1 and
 * time to 0..5 seconds.
 */
#include "engine/device/vibration.h"

#include <algorithm>

namespace engine::device {
namespace {
int gCalls = 0;
Vibration::Backend& TheBackend() {
  static Vibration::Backend backend;
  return backend;
}
}  // namespace

bool Vibration::Vibrate(float strength, float seconds) {
  ++gCalls;
  auto& backend = TheBackend();
  // An empty std::function would throw if called.
  if (!backend) return false;
  return backend(std::clamp(strength, 0.0f, 1.0f), std::clamp(seconds, 0.0f, 5.0f));
}

int Vibration::Calls() { return gCalls; }
void Vibration::ResetCalls() { gCalls = 0; }
void Vibration::SetBackend(Backend backend) { TheBackend() = std::move(backend); }

}  // namespace engine::device

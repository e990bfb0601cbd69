#include "vehicle/keyboard_input.h"

namespace vehicle {

void KeyboardDriveInput::SetKey(std::string_view name, bool down) {
  if (down)
    down_.emplace(name);
  else if (auto it = down_.find(name); it != down_.end())
    down_.erase(it);
}

DriveInput KeyboardDriveInput::Read() const {
  DriveInput in;
  float forward = (Down("W") || Down("Up")) ? 1.0f : 0.0f;
  float back = (Down("S") || Down("Down")) ? 1.0f : 0.0f;
  in.throttle = forward - back;
  in.steer = ((Down("D") || Down("Right")) ? 1.0f : 0.0f) - ((Down("A") || Down("Left")) ? 1.0f : 0.0f);
  in.handbrake = Down("Space");
  for (auto& [key, button] : kKeyboardButtons) in.SetHeld(button, Down(key));
  return in;
}

}  // namespace vehicle

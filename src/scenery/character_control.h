// A first-person walking body, for where the player steps out of the cab:
// the mouse turns the body and tilts its child "Camera", the movement keys
// walk it through its character controller, left Shift hurries.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::physics {
class CharacterController;
}

namespace scenery {

// One frame's walking input: the movement axes (-1..1) and the mouse's
// movement this frame on the "Mouse X" / "Mouse Y" scale.
struct WalkInput {
  float horizontal = 0;
  float vertical = 0;
  float mouseX = 0;
  float mouseY = 0;
  bool shift = false;
};

class CharacterControl : public engine::Component {
 public:
  float speed = 10;
  float sensitivity = 100;
  float xRotation = 0;  // accumulated pitch in degrees, not limited
  engine::GameObject* cam = nullptr;
  engine::physics::CharacterController* charController = nullptr;

  // Where the input comes from; by default the keyboard and mouse.
  std::function<WalkInput()> input;

  static constexpr float kPitchLimit = 70;
  static constexpr float kHurry = 1.6f;

  void OnStarted() override;
  void OnUpdate() override;

 private:
  WalkInput DeviceInput();
  engine::Vec2 lastMouse_;
  bool mouseSeen_ = false;
};

}  // namespace scenery

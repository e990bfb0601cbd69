/*
 * Turns each frame's walking input, from the callback if one is set and otherwise from the
 * devices, into a look and a move. The mouse turns the body first, so the movement keys act along
 * its new heading.
 */
#include "scenery/character_control.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/device/input.h"
#include "engine/physics/character_controller.h"

namespace scenery {

using engine::Quat;
using engine::Vec3;

namespace {
constexpr float kMouseAxisPerPixel = 0.1f;  // "Mouse X" units per pixel of mouse movement
}

void CharacterControl::OnStarted() {
  charController = Object().GetComponent<engine::physics::CharacterController>();
  cam = Object().Find("Camera");
}

WalkInput CharacterControl::DeviceInput() {
  const auto& in = engine::device::Input::Get();
  WalkInput w;
  w.horizontal = in.Horizontal();
  w.vertical = in.Vertical();
  engine::Vec2 m = in.MousePosition();
  // The first reading has no earlier position to subtract, so it counts as no movement rather than
  // a jump of the view.
  if (mouseSeen_) {
    w.mouseX = (m.x - lastMouse_.x) * kMouseAxisPerPixel;
    w.mouseY = -(m.y - lastMouse_.y) * kMouseAxisPerPixel;  // window y runs down
  }
  lastMouse_ = m;
  mouseSeen_ = true;
  w.shift = in.Held("Left Shift");
  return w;
}

void CharacterControl::OnUpdate() {
  WalkInput w = input ? input() : DeviceInput();
  float dt = float(engine::time::DeltaTime());

  // Ten pixels make 1 mouse unit; at sensitivity 100 and a 0.02 s frame that tilts the view by 2
  // degrees.
  xRotation -= w.mouseY * sensitivity * dt;
  if (cam) cam->SetLocalRotation(Quat::Euler(std::clamp(xRotation, -kPitchLimit, kPitchLimit), 0, 0));
  Object().SetRotation(Object().Rotation() * Quat::AngleAxis(w.mouseX * sensitivity * dt, Vec3::Up()));

  Vec3 direction = Object().Right() * w.horizontal + Object().Forward() * w.vertical;
  // Two full axes add up to length 1.41, which is cut to 1 so that diagonals are no faster;
  // shorter input keeps its slower pace.
  if (direction.Length() > 1) direction = direction.Normalized();
  float s = speed * (w.shift ? kHurry : 1.0f);
  if (charController) charController->SimpleMove(direction * s);
}

}  // namespace scenery

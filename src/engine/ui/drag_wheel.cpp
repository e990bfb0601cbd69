/*
 * Turns pointer movement into a wheel angle by adding up small changes of direction around the
 * centre. A press records the starting direction, each drag adds the difference from the last one,
 * and a release lets OnUpdate wind the angle back to zero. Each change of the angle is followed by
 * ShowKnob, which moves the knob to match.
 */
#include "engine/ui/drag_wheel.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// Direction of a canvas point from a rectangle's centre, degrees clockwise
// from straight up (canvas y points down).
float AngleAround(const Rect& r, Vec2 p) {
  Vec2 c = r.Center();
  // Passing x first and y negated puts zero at the top: a point straight to the right gives 90.
  return std::atan2(p.x - c.x, c.y - p.y) * kRadToDeg;
}

}  // namespace

void DragWheel::PointerDown(long long pointer, Vec2 canvasPoint) {
  if (pointer_) return;  // one hand on the wheel at a time
  auto* rt = Object().GetComponent<RectTransform>();
  if (!rt) return;
  pointer_ = pointer;
  lastAngle_ = AngleAround(rt->CanvasRect(), canvasPoint);
}

void DragWheel::PointerDrag(long long pointer, Vec2 canvasPoint) {
  if (pointer_ != pointer) return;
  auto* rt = Object().GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->CanvasRect();
  // Too near the centre the direction means nothing.
  Vec2 c = r.Center();
  if (std::hypot(canvasPoint.x - c.x, canvasPoint.y - c.y) < r.width * 0.08f) return;
  float angle = AngleAround(r, canvasPoint);
  // Crossing the bottom from 170 to -170 gives -340, which the loops below turn into +20.
  float delta = angle - lastAngle_;
  while (delta > 180) delta -= 360;
  while (delta < -180) delta += 360;
  lastAngle_ = angle;
  // The last direction is updated even at the lock, so turning back takes effect at once.
  degrees_ = std::clamp(degrees_ + delta, -lockDegrees, lockDegrees);
  ShowKnob();
}

void DragWheel::PointerUp(long long pointer) {
  if (pointer_ == pointer) pointer_.reset();
}

void DragWheel::OnUpdate() {
  if (pointer_ || degrees_ == 0) return;
  float step = returnDegreesPerSecond * float(Engine::Current().Time().realDeltaTime);
  // Clamping at zero keeps the last step from overshooting and swinging to the other side.
  degrees_ = degrees_ > 0 ? std::max(0.0f, degrees_ - step) : std::min(0.0f, degrees_ + step);
  ShowKnob();
}

void DragWheel::OnDisabled() {
  pointer_.reset();
  degrees_ = 0;
  ShowKnob();
}

void DragWheel::ShowKnob() {
  GameObject* knob = Object().Find("Knob");
  auto* rt = Object().GetComponent<RectTransform>();
  auto* krt = knob ? knob->GetComponent<RectTransform>() : nullptr;
  if (!rt || !krt) return;
  float radius = rt->size.x * 0.4f, a = degrees_ * kDegToRad;
  krt->animOffset = {radius * std::sin(a), -radius * std::cos(a)};
}

void DragWheel::Describe(nlohmann::json& out) const {
  out["degrees"] = std::round(double(degrees_) * 10) / 10;
  out["held"] = Held();
}

}  // namespace engine::ui

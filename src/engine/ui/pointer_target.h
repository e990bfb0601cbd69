// A widget that follows each pointer pressed on it (the mouse or a finger)
// until that pointer lets go: held buttons, a steering wheel. The event
// system gives every pointer its own press, drag and release.
#pragma once

#include "engine/core/math.h"

namespace engine::ui {

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  // Whether it takes a press now (shown, enabled).
  virtual bool TakesPointer() const = 0;
  // `canvasPoint` is in the widget's canvas reference pixels.
  virtual void PointerDown(long long pointer, Vec2 canvasPoint) = 0;
  virtual void PointerDrag(long long pointer, Vec2 canvasPoint) = 0;
  virtual void PointerUp(long long pointer) = 0;
};

}  // namespace engine::ui

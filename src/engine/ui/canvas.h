// The root of an interface: its children are laid out on the 1920x1080
// reference canvas, scaled to the window, and drawn after the 3D scene.
#pragma once

#include "engine/core/component.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;
  int sortOrder = 0;  // higher canvases draw on top and take the pointer first
};

}  // namespace engine::ui

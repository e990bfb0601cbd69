// A tutorial marker that sits over a widget of the screen: each frame it
// takes the target's rectangle on the canvas, grown by a margin, so it stays
// on the target wherever the layout puts it.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace tutorial {

class PointAt : public engine::Component {
 public:
  engine::GameObject* target = nullptr;
  engine::GameObject* alsoTarget = nullptr;  // if set, the marker spans both
  float margin = 10;  // reference pixels on every side

  // Moves the marker onto the target now.
  void Follow();

  void OnEnabled() override { Follow(); }
  void OnLateUpdate() override { Follow(); }
};

}  // namespace tutorial

// Marks the object the sun's shadow map is fitted around (the player's
// truck). Without one the renderer centres the shadows ahead of the camera.
#pragma once

#include "engine/core/component.h"

namespace engine::graphics {

class ShadowFocus : public Component {
 public:
  float radius = 70;  // metres of shadows around the object
};

}  // namespace engine::graphics

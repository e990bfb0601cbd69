// A cone of light from its object's position along its forward (+Z): a
// vehicle's headlights. The renderer lights the scene with the few nearest
// the camera that are shown.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::graphics {

class SpotLight : public Component {
 public:
  Color color = Color::Rgb(255, 244, 220);
  float intensity = 1.5f;
  float range = 40;        // metres where the light has faded out
  float coneDeg = 24;      // half-angle of the lit cone
  float softDeg = 10;      // the edge fades over this many degrees inside the cone
};

}  // namespace engine::graphics

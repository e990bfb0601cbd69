// The sun: one directional light shining along its object's forward (+Z).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::graphics {

class DirectionalLight : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;
};

}  // namespace engine::graphics

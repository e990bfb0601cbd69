// Scene-wide look: ambient light and distance fog. One per scene:
// scene.Service<engine::graphics::RenderSettings>().
#pragma once

#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace engine::graphics {

struct RenderSettings : SceneService {
  Color ambient = Color::Rgb(90, 95, 110);
  bool fog = false;
  Color fogColor = Color::Rgb(180, 195, 215);
  float fogStart = 150;  // metres from the camera where fog begins
  float fogEnd = 600;    // and where it hides everything
  float drawDistance = 1500;  // objects beyond this are not drawn
};

}  // namespace engine::graphics

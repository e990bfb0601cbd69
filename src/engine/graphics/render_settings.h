// Scene-wide look: ambient light, sky and distance fog. One per scene:
// scene.Service<engine::graphics::RenderSettings>().
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace engine::graphics {

struct RenderSettings : SceneService {
  // The ambient is hemispheric: faces turned up take `ambient`, faces turned
  // down `groundAmbient` (light bounced off the ground; without one, the
  // same as `ambient`), and those between a mix.
  Color ambient = Color::Rgb(90, 95, 110);
  std::optional<Color> groundAmbient;
  bool fog = false;
  Color fogColor = Color::Rgb(180, 195, 215);
  float fogStart = 150;  // metres from the camera where fog begins
  float fogEnd = 600;    // and where it hides everything
  float drawDistance = 1500;  // objects beyond this are not drawn
  // A sky dome behind everything: `skyTop` overhead fading to the fog colour
  // (or the camera's background without fog) at the horizon, with the sun's
  // disc where the directional light comes from.
  bool sky = false;
  Color skyTop = Color::Rgb(70, 125, 200);
};

}  // namespace engine::graphics

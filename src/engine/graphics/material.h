// How a mesh looks: a colour, optionally multiplied by a picture.
#pragma once

#include "engine/core/math.h"
#include "engine/core/picture.h"

namespace engine::graphics {

struct Material {
  Color color = Color::White();
  const Picture* picture = nullptr;  // not owned; must outlive the renderer's use of it
  bool unlit = false;                // ignores the light (signs, arrows, the sky)
};

}  // namespace engine::graphics

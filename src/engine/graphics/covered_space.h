// A box the sun and the sky do not reach, such as a tunnel's tube: what lies
// inside is lit by `light` (the space's own lamps) instead. The box stands on
// the object's position and turns with its yaw, `size` metres across; along
// its length (the object's forward axis) the sunlight fades out over `fade`
// metres from each end that is `open`. The light is worked out at the
// meshes' corners, so it changes across a surface between them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::graphics {

class CoveredSpace : public Component {
 public:
  Vec3 size{1, 1, 1};
  Color light = Color::Rgb(150, 138, 115);
  float fade = 8;
  bool openAtStart = false;  // the end behind the object (−forward)
  bool openAtEnd = false;    // the end ahead of it
};

}  // namespace engine::graphics

// How a mesh looks: a colour, optionally multiplied by a picture.
#pragma once

#include "engine/core/math.h"
#include "engine/core/picture.h"

namespace engine::graphics {

struct Material {
  Color color = Color::White();
  const Picture* picture = nullptr;  // not owned; must outlive the renderer's use of it
  bool unlit = false;                // ignores the light (signs, arrows, lamps that are on)
  // Above 0: the picture repeats every `tiling` metres in world space,
  // projected along the face's main axis (ground, roads, walls), so it keeps
  // its size however the object is scaled. 0 uses the mesh's own coordinates.
  float tiling = 0;
  bool castsShadow = true;
  // A soft dark disc under a vehicle, drawn only where the sun's shadow map
  // is off (the low level); the mesh is a flat plane, its picture ignored.
  bool blobShadow = false;
  // Lamplight on what lies below (light_pool.h): the flat plane's colour is
  // added, fading out from its middle to its edge; its picture is ignored.
  bool lightPool = false;
};

}  // namespace engine::graphics

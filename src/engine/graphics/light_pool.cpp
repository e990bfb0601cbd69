/*
 * Lays a square ground plane, `diameter` along both sides, whose material carries the colour and
 * the light-pool flag.
 */
#include "engine/graphics/light_pool.h"

#include "engine/graphics/ground_plane.h"

namespace engine::graphics {

GameObject& AddLightPool(GameObject& parent, Vec3 centre, float diameter, Color color) {
  Material m;
  m.color = color;
  m.lightPool = true;
  return AddGroundPlane(parent, "Light Pool", centre, diameter, diameter, m);
}

}  // namespace engine::graphics

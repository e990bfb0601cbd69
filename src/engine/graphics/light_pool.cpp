#include "engine/graphics/light_pool.h"

#include "engine/graphics/mesh_renderer.h"

namespace engine::graphics {

GameObject& AddLightPool(GameObject& parent, Vec3 centre, float diameter, Color color) {
  static const MeshHandle plane = meshes::Plane(1, 1, 1);
  GameObject& o = parent.CreateChild("Light Pool");
  // Above the world's flat layers, as the vehicles' blob shadows are.
  o.SetLocalPosition(centre + Vec3{0, 0.12f, 0});
  o.SetLocalScale({diameter, 1, diameter});
  Material m;
  m.color = color;
  m.lightPool = true;
  m.castsShadow = false;
  o.AddComponent<MeshRenderer>(plane, m);
  return o;
}

}  // namespace engine::graphics

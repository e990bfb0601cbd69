#include "engine/graphics/blob_shadow.h"

#include "engine/graphics/mesh_renderer.h"

namespace engine::graphics {

GameObject& AddBlobShadow(GameObject& vehicle, Vec3 centre, float width, float length) {
  static const MeshHandle plane = meshes::Plane(1, 1, 1);
  GameObject& o = vehicle.CreateChild("Blob Shadow");
  // Above the world's flat layers (yards, roads, markings) that lie a little proud of the ground.
  o.SetLocalPosition(centre + Vec3{0, 0.15f, 0});
  o.SetLocalScale({width, 1, length});
  Material m;
  m.blobShadow = true;
  m.castsShadow = false;
  o.AddComponent<MeshRenderer>(plane, m);
  return o;
}

}  // namespace engine::graphics

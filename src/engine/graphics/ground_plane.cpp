#include "engine/graphics/ground_plane.h"

#include "engine/graphics/mesh_renderer.h"

namespace engine::graphics {

GameObject& AddGroundPlane(GameObject& parent, const std::string& name, Vec3 centre, float width, float length,
                           Material material) {
  static const MeshHandle plane = meshes::Plane(1, 1, 1);
  GameObject& o = parent.CreateChild(name);
  // Above the world's flat layers (yards, roads, markings) that lie a little proud of the ground.
  o.SetLocalPosition(centre + Vec3{0, 0.15f, 0});
  o.SetLocalScale({width, 1, length});
  material.castsShadow = false;
  o.AddComponent<MeshRenderer>(plane, material);
  return o;
}

}  // namespace engine::graphics

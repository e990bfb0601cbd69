/*
 * Lays a default material, flagged as a blob shadow, under the vehicle by way of AddGroundPlane.
 */
#include "engine/graphics/blob_shadow.h"

#include "engine/graphics/ground_plane.h"

namespace engine::graphics {

GameObject& AddBlobShadow(GameObject& vehicle, Vec3 centre, float width, float length) {
  Material m;
  m.blobShadow = true;
  return AddGroundPlane(vehicle, "Blob Shadow", centre, width, length, m);
}

}  // namespace engine::graphics

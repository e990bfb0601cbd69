#include "scenery/camera_anchors.h"

#include <algorithm>

namespace scenery {

using engine::Quat;
using engine::Vec3;

void AddCameraAnchors(engine::GameObject& truck, const vehicle::TruckSpec& spec) {
  // The cab is the tallest box of the look; the front is its far face.
  Vec3 cabCentre{0, 2.2f, 2.4f}, cabHalf{1.2f, 1.2f, 1};
  float top = 0;
  for (const vehicle::BoxLook& b : spec.look.boxes)
    if (b.center.y + b.halfExtents.y > top) {
      top = b.center.y + b.halfExtents.y;
      cabCentre = b.center;
      cabHalf = b.halfExtents;
    }
  float front = cabCentre.z + cabHalf.z;

  auto& ceiling = truck.CreateChild("CeilingCamera");
  ceiling.SetLocalPosition({0, cabCentre.y + cabHalf.y - 0.25f, cabCentre.z + cabHalf.z * 0.2f});
  ceiling.SetLocalRotation(Quat::Euler(12, 0, 0));
  ceiling.AddComponent<CeilingCamera>();

  auto& top_ = truck.CreateChild("TopCameraControl");
  top_.SetLocalPosition({0, top + 16, -18});
  top_.SetLocalRotation(Quat::Euler(48, 0, 0));
  top_.AddComponent<TopCameraControl>();

  auto& plateCamera = truck.CreateChild("PlakaCamera");
  plateCamera.SetLocalPosition({0, std::max(0.9f, cabCentre.y - cabHalf.y + 0.2f), front + 0.35f});
  plateCamera.SetLocalRotation(Quat::Euler(4, 0, 0));
  plateCamera.AddComponent<PlakaCamera>();
}

}  // namespace scenery

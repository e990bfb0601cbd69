#include "scenery/camera_anchors.h"

#include <algorithm>

namespace scenery {

using engine::Quat;
using engine::Vec3;

namespace {
// Over the highest trailer roof, so that a coupled trailer never stands in
// front of the view from over the cab.
constexpr float kTrailerRoofClear = 4.7f;
}  // namespace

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

  // Over the back of the cab roof, high enough to clear a trailer's roof,
  // looking ahead over the roof: the cab in the lower part of the picture,
  // the road beyond. Inside the cab, under its roof, the camera met the
  // model's sun visor and roof edge as a band across the view.
  auto& ceiling = truck.CreateChild("CeilingCamera");
  ceiling.SetLocalPosition({0, std::max(top + 1.1f, kTrailerRoofClear), cabCentre.z - cabHalf.z - 1.0f});
  ceiling.SetLocalRotation(Quat::Euler(20, 0, 0));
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

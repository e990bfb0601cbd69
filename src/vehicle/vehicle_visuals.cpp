/*
 * Builds the drawn parts of a truck or trailer as child objects and keeps the drawn wheels on the
 * physics wheels. AddVehicleVisuals picks the look from the controller, OnCreated turns it into
 * boxes and wheels, and OnLateUpdate copies the wheel poses each frame. Where both controllers are
 * present, the truck goes first throughout.
 */
#include "vehicle/vehicle_visuals.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle {

using engine::Quat;
using engine::Vec3;
namespace gfx = engine::graphics;

namespace {
// One unit box and one unit wheel for every vehicle, so the renderer draws
// all boxes of all vehicles in one instanced call.
const gfx::MeshHandle& UnitBox() {
  static const gfx::MeshHandle mesh = gfx::meshes::Box();
  return mesh;
}
const gfx::MeshHandle& UnitWheel() {
  static const gfx::MeshHandle mesh = gfx::meshes::Cylinder(1, 1, 16);
  return mesh;
}
// Lays the cylinder's own axis, its local Y, along the vehicle's X, where an axle runs.
const Quat kAxleAlongX = Quat::AngleAxis(90, Vec3::Forward());
}  // namespace

void VehicleVisuals::OnCreated() {
  // One of the two controllers must already be on the object, because the trailer's is read
  // whenever there is no truck.
  truck_ = Object().GetComponent<VehicleController>();
  trailer_ = Object().GetComponent<TrailerController>();
  auto& body = Object().CreateChild("Body");
  for (size_t i = 0; i < look_.boxes.size(); ++i) {
    const BoxLook& b = look_.boxes[i];
    auto& part = body.CreateChild("Part " + std::to_string(i));
    part.SetLocalPosition(b.center);
    part.SetLocalScale(b.halfExtents * 2);
    part.AddComponent<gfx::MeshRenderer>(UnitBox(), gfx::Material{b.color});
  }
  // Two wheels per axle, left then right, as the controllers number them;
  // they rest on the ground until the controller's wheels are live.
  const std::vector<Axle>& axles = truck_ ? truck_->Spec().axles : trailer_->Spec().axles;
  float track = truck_ ? truck_->Spec().track : trailer_->Spec().track;
  for (const Axle& axle : axles)
    for (float side : {-1.0f, 1.0f}) {
      auto& wheel = body.CreateChild("Wheel " + std::to_string(wheels_.size()));
      // A track of 2 puts the pair at x = -1 and 1; a height of one radius makes the tyre touch
      // the body's y = 0.
      wheel.SetLocalPosition({side * track * 0.5f, look_.wheelRadius, axle.z});
      wheel.SetLocalRotation(kAxleAlongX);
      // Scale acts before the rotation, so the width belongs on Y, the cylinder's axis.
      wheel.SetLocalScale({look_.wheelRadius, look_.wheelWidth, look_.wheelRadius});
      wheel.AddComponent<gfx::MeshRenderer>(UnitWheel(), gfx::Material{look_.wheelColor});
      wheels_.push_back(&wheel);
    }
}

int VehicleVisuals::LiveWheels() const {
  if (truck_ && truck_->Native()) return truck_->WheelCount();
  if (trailer_ && trailer_->IsActiveAndEnabled()) return trailer_->WheelCount();
  // With no live wheels, OnLateUpdate leaves the drawn ones where they last were.
  return 0;
}

void VehicleVisuals::OnLateUpdate() {
  // The smaller count keeps the index valid for both the controller and the drawn wheels.
  int n = std::min(LiveWheels(), int(wheels_.size()));
  for (int i = 0; i < n; ++i) {
    Vec3 p = truck_ ? truck_->WheelPosition(i) : trailer_->WheelPosition(i);
    Quat r = truck_ ? truck_->WheelRotation(i) : trailer_->WheelRotation(i);
    // The axle turn must come first, on the right, so that the wheel's steering and roll act on a
    // cylinder already lying on its side.
    wheels_[size_t(i)]->SetPositionAndRotation(p, r * kAxleAlongX);
  }
}

VehicleVisuals& AddVehicleVisuals(engine::GameObject& vehicle) {
  if (auto* t = vehicle.GetComponent<VehicleController>()) return vehicle.AddComponent<VehicleVisuals>(t->Spec().look);
  if (auto* t = vehicle.GetComponent<TrailerController>()) return vehicle.AddComponent<VehicleVisuals>(t->Spec().look);
  throw std::invalid_argument(vehicle.Name() + " has no vehicle or trailer controller");
}

}  // namespace vehicle

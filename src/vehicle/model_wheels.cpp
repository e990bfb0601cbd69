/*
 * Records each drawn wheel's pose in the truck's frame on creation, then rebuilds its world pose
 * in every late update from that rest pose and its physics wheel.
 */
#include "vehicle/model_wheels.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle {

void ModelWheels::OnCreated() {
  truck_ = Object().GetComponent<VehicleController>();
  if (!truck_) throw std::invalid_argument(Object().Name() + " has no vehicle controller");
  const engine::Quat toTruck = Object().Rotation().Inverse();
  // Rest poses are stored in the order of the links, since OnLateUpdate pairs the two lists by
  // index.
  rest_.clear();
  for (const Link& link : links_)
    rest_.push_back({Object().InverseTransformPoint(link.wheel->Position()), toTruck * link.wheel->Rotation()});
}

void ModelWheels::OnLateUpdate() {
  if (!truck_->Native()) return;
  const int live = truck_->WheelCount();
  const engine::Quat truckRotation = Object().Rotation();
  const engine::Quat toTruck = truckRotation.Inverse();
  for (size_t i = 0; i < links_.size(); ++i) {
    const Link& link = links_[i];
    // A link to a wheel the controller does not have is skipped, leaving the drawn wheel's pose
    // alone.
    if (link.physicsWheel < 0 || link.physicsWheel >= live) continue;
    // The physics wheel's height over the truck's frame is the suspension;
    // its rotation relative to the body is the steer and the spin.
    engine::Vec3 physics = Object().InverseTransformPoint(truck_->WheelPosition(link.physicsWheel));
    engine::Quat turn = toTruck * truck_->WheelRotation(link.physicsWheel);
    // A drawn wheel resting at z 3.1 whose physics wheel sits at z 2.9 stays at 3.1; only y
    // follows.
    engine::Vec3 at{rest_[i].position.x, physics.y, rest_[i].position.z};
    // Rotations apply from right to left: the modelled rest angle, then steer and spin, then the
    // truck's own rotation.
    link.wheel->SetPositionAndRotation(Object().TransformPoint(at), truckRotation * turn * rest_[i].rotation);
  }
}

}  // namespace vehicle

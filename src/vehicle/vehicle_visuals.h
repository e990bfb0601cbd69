// What a player sees of a truck or trailer: its look's boxes as drawn boxes
// and one drawn wheel per physics wheel, moved to the wheel's pose after
// every frame's physics.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/mesh.h"
#include "vehicle/vehicle_look.h"

namespace vehicle {

class VehicleController;
class TrailerController;

class VehicleVisuals : public engine::Component {
 public:
  explicit VehicleVisuals(VehicleLook look) : look_(std::move(look)) {}

  const VehicleLook& Look() const { return look_; }
  // The drawn wheels, in the controller's wheel order (empty until created).
  const std::vector<engine::GameObject*>& Wheels() const { return wheels_; }

  void OnCreated() override;
  void OnLateUpdate() override;

 private:
  int LiveWheels() const;

  VehicleLook look_;
  VehicleController* truck_ = nullptr;
  TrailerController* trailer_ = nullptr;
  std::vector<engine::GameObject*> wheels_;
};

// Adds the visuals of the look the object's vehicle or trailer controller carries.
VehicleVisuals& AddVehicleVisuals(engine::GameObject& vehicle);

}  // namespace vehicle

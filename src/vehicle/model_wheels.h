// Turns the wheels of a truck model built apart from the vehicle package
// with the controller's physics wheels: each drawn wheel keeps its own place
// along and across the truck, rides up and down with its physics wheel's
// suspension and takes that wheel's steer and spin.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace vehicle {

class VehicleController;

class ModelWheels : public engine::Component {
 public:
  struct Link {
    engine::GameObject* wheel = nullptr;  // a drawn wheel somewhere under the truck's object
    int physicsWheel = 0;                 // the controller's wheel it follows
  };

  explicit ModelWheels(std::vector<Link> links) : links_(std::move(links)) {}

  const std::vector<Link>& Links() const { return links_; }

  void OnCreated() override;
  void OnLateUpdate() override;

 private:
  struct Rest {
    engine::Vec3 position;  // in the truck's frame
    engine::Quat rotation;  // in the truck's frame
  };

  std::vector<Link> links_;
  std::vector<Rest> rest_;
  VehicleController* truck_ = nullptr;
};

}  // namespace vehicle

// Keeps a map icon on the player's truck: it takes the vehicle package's
// current vehicle when it starts and stands at its position every frame,
// keeping its own orientation.
#pragma once

#include "engine/core/component.h"

namespace vehicle {
class VehicleController;
}

namespace scenery {

class FollowTruckIcon : public engine::Component {
 public:
  vehicle::VehicleController* Truck = nullptr;

  void OnStarted() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void Follow();
};

}  // namespace scenery

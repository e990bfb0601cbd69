// Refuelling at fuel stops, on the driven truck: while the truck stands in a
// trigger tagged "Fuel" the tank fills by 0.4 every 0.3 s of game time, each
// step charging 1 to the trip's fuel money, up to one unit below capacity.
#pragma once

#include "engine/core/component.h"

namespace trip {

class TruckRefuel : public engine::Component {
 public:
  static constexpr float kStep = 0.4f;
  static constexpr double kStepSeconds = 0.3;

  // The refuel flag: cleared when the truck leaves the fuel stop.
  bool refuel = true;

  void OnTriggerEntered(engine::GameObject& other) override;
  void OnTriggerExited(engine::GameObject& other) override;

 private:
  engine::Routine Refuel();
};

}  // namespace trip

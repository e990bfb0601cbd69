// The trip's side of a trailer model: couples, reports the hauled trailer's
// hits to the trip controller, and turns a decorative copy into scenery.
#pragma once

#include "engine/core/component.h"
#include "trip/truck_port.h"

namespace vehicle {
class TrailerController;
}

namespace trip {

class HauledTrailer : public engine::Component, public TrailerPort {
 public:
  void EnableController() override;
  void Couple() override;
  bool Coupled() const override;
  void MakeScenery() override;

  void OnCreated() override;

 private:
  vehicle::TrailerController* Controller() const;
  bool scenery_ = false;
};

}  // namespace trip

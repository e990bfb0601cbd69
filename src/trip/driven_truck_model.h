// The garage's model of the selected truck on the truck driven on a trip, so
// the trip shows the look the player fitted: the physics truck's collision
// boxes, fifth wheel and driver's eye follow the model, and the model's
// wheels turn with the physics wheels.
#pragma once

#include "data/game_resource.h"
#include "data/truck.h"
#include "truck/truck_modified.h"
#include "vehicle/truck_spec.h"

namespace vehicle {
class VehicleController;
}

namespace trip {

inline constexpr const char* kTruckModel = "Model";

// The catalogue truck's physics: its power, torque and tank, collision
// boxes (frame; cab and nose) around its model, the fifth wheel and the
// driver's eye where the model has them.
vehicle::TruckSpec DrivenTruckSpec(const data::Truck& truck, const data::GameResource& resource);

// Builds the model of `truck` under a child "Model" of the truck's object,
// placed on the physics truck's rear axles, and turns its wheels with the
// controller's. The model shows the stored look once the object is live.
truck::TruckModified& AddDrivenTruckModel(vehicle::VehicleController& truck, const data::Truck& catalogueTruck,
                                           const data::GameResource& resource);

}  // namespace trip

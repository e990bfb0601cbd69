// The driven truck's lamps: its model's headlamps, tail lamps and
// indicators follow the dashboard and the brakes, two headlight beams light
// the road ahead, the sun's shadows are fitted around it and a soft shadow
// lies under it on the low graphics level.
#pragma once

#include "engine/core/game_object.h"
#include "truck/truck_model.h"
#include "vehicle/vehicle_lamps.h"

namespace vehicle {
class VehicleController;
}

namespace trip {

vehicle::VehicleLamps& AddTruckLamps(vehicle::VehicleController& truck, engine::GameObject& model,
                                     const truck::TruckModelLayout& layout);

// Finds a descendant of `root` by name (depth first), or nullptr.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name);

}  // namespace trip

// Makes the selected truck for a trip with the vehicle package and wires its
// reports (hits, engine, dashboard lamps) to the trip controller.
#pragma once

#include "data/truck.h"
#include "engine/core/scene.h"
#include "trip/game_manager.h"

namespace vehicle {
class VehicleController;
}

namespace trip {

inline constexpr const char* kPlayerTruck = "Player Truck";

// A drivable copy of a catalogue truck at a start point: body, the garage's
// model of the truck showing its fitted look, and the three camera anchors.
// It becomes the active vehicle.
vehicle::VehicleController& SpawnPlayerTruck(engine::Scene& scene, const data::Truck& truck, engine::Vec3 position,
                                             engine::Quat rotation);

// The trip's truck: SpawnPlayerTruck with its reports wired to `manager`.
TruckSpawn PackageTruckSpawn(GameManager& manager);

}  // namespace trip

// The driving scene until the trip controller takes it over: the world, the
// job's route variant opened, and the selected truck at the job's start
// point with the autopilot's way to the pick-up site.
#pragma once

#include "data/truck.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "trip/driving_world.h"

namespace vehicle {
class VehicleController;
}

namespace trip {

inline constexpr const char* kPlayerTruck = "Player Truck";
inline constexpr const char* kPlayerCamera = "Player Camera";

// A drivable copy of a catalogue truck at a start point: body, visuals and
// the three camera anchors. It becomes the active vehicle.
vehicle::VehicleController& SpawnPlayerTruck(engine::Scene& scene, const data::Truck& truck, engine::Vec3 position,
                                             engine::Quat rotation);

// The player camera with its view (chase view to start with).
engine::GameObject& BuildPlayerCamera(engine::Scene& scene, engine::Vec3 near);

void BuildDrivingScene(engine::Scene& scene);

}  // namespace trip

// Builds a drivable tractor unit and a semi-trailer as scene objects: body,
// controller, the named child points, and what to draw.
#pragma once

#include "engine/core/game_object.h"
#include "vehicle/truck_spec.h"

namespace vehicle {

class VehicleController;
class TrailerController;

// A root object named `name` at a position and heading (degrees, 0 = +Z),
// tagged "Player", with a dynamic body, VehicleController, DrivingControls,
// Autopilot and a "Trailer Attach Point" child.
VehicleController& BuildTruck(engine::Scene& scene, const std::string& name, const TruckSpec& spec,
                              engine::Vec3 position, float headingDegrees);
// A trailer standing on its legs, its controller disabled until wanted.
TrailerController& BuildTrailer(engine::Scene& scene, const std::string& name, const TrailerSpec& spec,
                                engine::Vec3 position, float headingDegrees);

// Where a trailer must stand so that its kingpin is `gap` metres behind the
// truck's fifth wheel, both heading the same way.
engine::Vec3 TrailerSpotBehind(const TruckSpec& truck, const TrailerSpec& trailer, engine::Vec3 truckPosition,
                               float headingDegrees, float gap);

}  // namespace vehicle

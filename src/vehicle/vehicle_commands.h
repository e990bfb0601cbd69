// Console commands that drive the active vehicle: drive, vehicle, autopilot,
// teleport, couple, uncouple, camera.
#pragma once

#include "engine/core/console.h"

namespace vehicle {

void RegisterVehicleCommands(engine::Console& console);

}  // namespace vehicle

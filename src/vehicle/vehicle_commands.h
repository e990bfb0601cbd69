// Console commands that drive the active vehicle: drive, vehicle, autopilot,
// teleport, couple, uncouple, camera.
#pragma once

#include <functional>
#include <string>

#include "engine/core/console.h"

namespace vehicle {

void RegisterVehicleCommands(engine::Console& console);

// A further word of `autopilot`, beside on and off, that a game adds (a
// plan that drives a whole job, say). The handler gets the command's words.
using AutopilotPlan = std::function<nlohmann::json(const engine::CommandArgs&)>;
void AddAutopilotPlan(const std::string& word, AutopilotPlan plan);

}  // namespace vehicle

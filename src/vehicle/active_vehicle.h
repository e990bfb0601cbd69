// The one active vehicle: the truck the player drives. A vehicle controller
// registers itself when enabled; the last one enabled is the active one.
#pragma once

namespace vehicle {

class VehicleController;

// Null when no vehicle is active.
VehicleController* ActiveVehicle();
void SetActiveVehicle(VehicleController* vehicle);
// Clears the active vehicle if it is `vehicle`.
void ReleaseActiveVehicle(VehicleController* vehicle);

}  // namespace vehicle

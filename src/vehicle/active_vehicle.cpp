/*
 * Holds one unowned pointer; release compares first, so a vehicle disabled late cannot clear the
 * one that replaced it.
 */
#include "vehicle/active_vehicle.h"

namespace vehicle {
namespace {
VehicleController* gActive = nullptr;
}

VehicleController* ActiveVehicle() { return gActive; }
void SetActiveVehicle(VehicleController* vehicle) { gActive = vehicle; }
void ReleaseActiveVehicle(VehicleController* vehicle) {
  if (gActive == vehicle) gActive = nullptr;
}

}  // namespace vehicle

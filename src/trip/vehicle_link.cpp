// The vehicle package's active vehicle as the trip's truck.
#include <cmath>

#include "trip/truck_port.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

namespace {

// Forwards each call to v without a null check, so v must be set before any method runs.
// VehiclePackageTruck sees to that by handing the adapter out only when there is a vehicle.
class PackageTruck final : public TruckPort {
 public:
  vehicle::VehicleController* v = nullptr;
  float Speed() const override { return v->Speed(); }
  void SetBrakeInput(float value) override { v->SetBrakeInput(value); }
  float FuelLevel() const override { return v->FuelLevel(); }
  void SetFuelLevel(float level) override { v->SetFuelLevel(level); }
  float FuelCapacity() const override { return v->FuelCapacity(); }
  float PowerKw() const override { return v->Spec().powerKw; }
  void ChangeGear(int gear) override { v->StartRoutineNamed("ChangeGear", gear); }
  float Rpm() const override { return v->Rpm(); }
  float MaxRpm() const override { return v->Spec().maxRpm; }
  float EngineHeat() const override { return v->EngineHeat(); }
  int Gear() const override { return v->Gear(); }
  bool EngineRunning() const override { return v->EngineRunning(); }
  void StartEngine() override { v->StartEngine(); }
};

}  // namespace

TruckPort* VehiclePackageTruck() {
  // One adapter serves all callers and each call points it at the current vehicle. A pointer kept
  // from an earlier call therefore follows later changes, so ask again instead of storing it.
  static PackageTruck truck;
  truck.v = vehicle::ActiveVehicle();
  return truck.v ? &truck : nullptr;
}

}  // namespace trip

#include "trip/hud_gauges.h"

#include <cmath>
#include <string>

#include "trip/truck_port.h"
#include "vehicle/fuel_tank.h"

namespace trip {

void HudGauges::OnUpdate() {
  TruckPort* truck = ActiveTruck();
  if (!truck) return;
  if (speedNeedle) speedNeedle->SetFillAmount(truck->Speed() / kSpeedometerTopKmh);
  if (speedText) speedText->SetValue(std::to_string(int(std::lround(truck->Speed()))));
  if (rpmNeedle) rpmNeedle->SetFillAmount(truck->MaxRpm() > 0 ? truck->Rpm() / truck->MaxRpm() : 0);
  if (fuelNeedle) fuelNeedle->SetFillAmount(truck->FuelCapacity() > 0 ? truck->FuelLevel() / truck->FuelCapacity() : 0);
  if (heatNeedle) heatNeedle->SetFillAmount(truck->EngineHeat());
  bool low = truck->FuelLevel() < truck->FuelCapacity() * vehicle::FuelTank::kLowShare;
  if (fuelLamp) fuelLamp->color = low ? kLampLit : kLampOff;
}

}  // namespace trip

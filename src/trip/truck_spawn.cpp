#include "trip/truck_spawn.h"

#include <cmath>

#include "data/truck.h"
#include "engine/core/scene.h"
#include "vehicle/truck_builder.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

TruckSpawn PackageTruckSpawn(GameManager& manager) {
  return [&manager](const data::Truck& truck, engine::Vec3 position, engine::Quat rotation) -> engine::GameObject& {
    engine::Vec3 forward = rotation * engine::Vec3::Forward();
    float heading = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
    auto spec = vehicle::TruckSpec::FromCatalogue(truck.truckPower, truck.truckTroq, truck.fuelTank);
    vehicle::VehicleController& v = vehicle::BuildTruck(*manager.GetScene(), "Truck", spec, position, heading);
    v.hit.AddListener([&manager](engine::GameObject&) { manager.TruckHit(); });
    v.engineStarted.AddListener([&manager] { manager.startStop.Start(); });
    v.engineStopped.AddListener([&manager] { manager.startStop.Stop(); });
    auto& dash = v.GetDashboard();
    dash.burnLeftLight.AddListener([&manager] { manager.StartBurnLeftLight(); });
    dash.burnRightLight.AddListener([&manager] { manager.StartBurnRightLight(); });
    dash.burnHazardLight.AddListener([&manager] { manager.StartBurnHazardLight(); });
    dash.closeLight.AddListener([&manager] { manager.indicator.CloseLight(); });
    return v.Object();
  };
}

}  // namespace trip

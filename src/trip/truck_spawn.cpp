#include "trip/truck_spawn.h"

#include "scenery/camera_anchors.h"
#include "vehicle/truck_builder.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_visuals.h"

namespace trip {

vehicle::VehicleController& SpawnPlayerTruck(engine::Scene& scene, const data::Truck& truck, engine::Vec3 position,
                                             engine::Quat rotation) {
  vehicle::TruckSpec spec = vehicle::TruckSpec::FromCatalogue(truck.truckPower, truck.truckTroq, truck.fuelTank);
  auto& controller = vehicle::BuildTruck(scene, kPlayerTruck, spec, position, rotation.Yaw());
  vehicle::AddVehicleVisuals(controller.Object());
  scenery::AddCameraAnchors(controller.Object(), spec);
  return controller;
}

TruckSpawn PackageTruckSpawn(GameManager& manager) {
  return [&manager](const data::Truck& truck, engine::Vec3 position, engine::Quat rotation) -> engine::GameObject& {
    vehicle::VehicleController& v = SpawnPlayerTruck(*manager.GetScene(), truck, position, rotation);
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

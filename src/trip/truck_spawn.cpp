/*
 * Builds the player's truck and connects its events to the trip. PackageTruckSpawn returns a
 * factory; each call of it runs SpawnPlayerTruck, adds the listeners to the new controller and
 * returns the controller's object.
 */
#include "trip/truck_spawn.h"

#include "data/shared_content.h"
#include "scenery/camera_anchors.h"
#include "trip/driven_truck_model.h"
#include "vehicle/truck_builder.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

vehicle::VehicleController& SpawnPlayerTruck(engine::Scene& scene, const data::Truck& truck, engine::Vec3 position,
                                             engine::Quat rotation) {
  const data::GameResource& resource = data::SharedGameResource();
  // One spec serves both the body and the camera anchors, so the two agree on the truck's
  // measures. Only the yaw of the rotation is used, so pitch and roll are dropped.
  vehicle::TruckSpec spec = DrivenTruckSpec(truck, resource);
  auto& controller = vehicle::BuildTruck(scene, kPlayerTruck, spec, position, rotation.Yaw());
  AddDrivenTruckModel(controller, truck, resource);
  scenery::AddCameraAnchors(controller.Object(), spec);
  return controller;
}

TruckSpawn PackageTruckSpawn(GameManager& manager) {
  // The factory and its listeners hold the manager by reference, so it must outlive them. The
  // scene is asked for at spawn time, not when the factory is made.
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

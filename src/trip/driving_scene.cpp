#include "trip/driving_scene.h"

#include <algorithm>

#include "data/data_pool.h"
#include "data/game_resource.h"
#include "data/mission.h"
#include "data/shared_content.h"
#include "data/truck_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "scenery/camera_anchors.h"
#include "trip/world_queries.h"
#include "vehicle/autopilot.h"
#include "vehicle/player_camera.h"
#include "vehicle/truck_builder.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_visuals.h"

namespace trip {

using engine::Quat;
using engine::Vec3;

vehicle::VehicleController& SpawnPlayerTruck(engine::Scene& scene, const data::Truck& truck, Vec3 position,
                                             Quat rotation) {
  vehicle::TruckSpec spec = vehicle::TruckSpec::FromCatalogue(truck.truckPower, truck.truckTroq, truck.fuelTank);
  auto& controller = vehicle::BuildTruck(scene, kPlayerTruck, spec, position, rotation.Yaw());
  vehicle::AddVehicleVisuals(controller.Object());
  scenery::AddCameraAnchors(controller.Object(), spec);
  return controller;
}

engine::GameObject& BuildPlayerCamera(engine::Scene& scene, Vec3 near) {
  auto& camera = scene.CreateObject(kPlayerCamera);
  camera.SetPosition(near + Vec3{0, 6, -16});
  camera.AddComponent<vehicle::PlayerCamera>();
  auto& view = camera.AddComponent<engine::graphics::Camera>();
  view.nearClip = 0.5f;
  view.farClip = 2400;
  view.background = engine::Color::Rgb(150, 190, 228);
  return camera;
}

void BuildDrivingScene(engine::Scene& scene) {
  const WorldModel& world = SharedWorld();
  const data::GameResource& content = data::SharedGameResource();
  data::DataPool& pool = data::DataPool::Instance();
  data::Mission job = pool.Mission() ? *pool.Mission() : content.Missions.at(0);

  int route = job.RoadsAndCars;
  DrivingWorld built = BuildDrivingWorld(scene, world, {route});
  const auto& variant = built.roadAndCars.at(size_t(route));
  variant.road->SetActive(true);
  variant.car->SetActive(true);
  variant.navigation->SetActive(true);

  bool vehicleJob = job.MissionType == data::MyEnums::MissionType::Vehicle;
  const DrivingWorld::City& start = built.Citys.at(size_t(job.StartCityIndex));
  engine::GameObject* spawn = vehicleJob ? start.VehicleSpam : start.TillSpam;
  const data::Truck& truck = content.trucks.at(size_t(pool.TruckData().SelectTrukId()));
  auto& controller = SpawnPlayerTruck(scene, truck, spawn->Position(), spawn->Rotation());
  BuildPlayerCamera(scene, spawn->Position());

  // The autopilot's way from the start point to a pick-up site of the job's kind.
  const City& city = *start.model;
  int from = vehicleJob ? city.vehicleNode : city.tillNode;
  for (const PickupSite& site : city.pickups) {
    if (!(vehicleJob ? site.suitsVehicle : site.suitsTill)) continue;
    RoadPath path = ShortestPath(world.graph, from, site.node, OpenMotorways(world, world.routes.at(size_t(route))));
    if (!path.found) continue;
    std::vector<vehicle::Waypoint> way;
    // Close-set points keep the truck on the street through the corners.
    for (size_t i = 1; i < path.points.size(); ++i) {
      Vec3 a = path.points[i - 1], b = path.points[i];
      int steps = std::max(1, int(engine::Distance(a, b) / 6));
      for (int k = 1; k <= steps; ++k) way.push_back({engine::Lerp(a, b, float(k) / float(steps))});
    }
    controller.Object().GetComponent<vehicle::Autopilot>()->SetWaypoints(std::move(way));
    break;
  }
}

}  // namespace trip

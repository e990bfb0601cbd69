// A driving scene for whole trips without drawing: flat ground, every city's
// sites and start points from the real world, the trailer models and the
// real trip controller with the vehicle package's truck, and the fuel
// stations' triggers. Route variants are bare objects; nothing but the ground
// stands in the truck's way.
#pragma once

#include "data/game_resource.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "trip/game_manager.h"
#include "trip/site_builder.h"
#include "trip/trailer_models.h"
#include "trip/trip_builder.h"
#include "world/world_model.h"

namespace trip::test {

// The engine must already be current, because the trailer templates are registered with it. The
// returned manager belongs to the scene and keeps a pointer to the world, so the world must
// outlive it.
inline GameManager& BuildTripWorldScene(engine::Scene& s, const world::WorldModel& world, const data::GameResource& content) {
  namespace phys = engine::physics;
  RegisterTrailerTemplates(engine::Engine::Current().GetTemplates(), content);
  auto& ground = s.CreateObject("Ground");
  engine::Vec3 c = world.ground.centre;
  // Half the world's size plus a margin of 200 on each side: a width of 1000 gives 700 from the
  // centre.
  float ex = world.ground.size.x / 2 + 200, ez = world.ground.size.z / 2 + 200;
  // Two triangles share the diagonal from corner 0 to corner 2. Their index order makes the cross
  // product of the edges point up; turning it round would make the ground face down.
  ground.AddComponent<phys::RigidBody>(
            phys::BodyKind::Static,
            phys::Shape::TriangleMesh({{c.x - ex, 0, c.z - ez}, {c.x + ex, 0, c.z - ez}, {c.x + ex, 0, c.z + ez},
                                       {c.x - ex, 0, c.z + ez}},
                                      {0, 2, 1, 0, 3, 2}))
      .SetGround(true);
  GameManager& manager = BuildGameManager(s, content);
  manager.world = &world;
  // Cities are appended in the world's order, so an index into Citys is also one into
  // world.cities.
  for (const world::City& city : world.cities) {
    auto& root = s.CreateObject(city.name);
    auto& pickups = root.CreateChild("Pickups");
    auto& dropoffs = root.CreateChild("Dropoffs");
    for (const world::PickupSite& site : city.pickups) BuildPickupSite(pickups, site);
    for (const world::DropoffSite& site : city.dropoffs) BuildDropoffSite(dropoffs, site);
    auto spawn = [&root](const char* name, const world::Pose& pose) {
      auto& o = root.CreateChild(name);
      o.SetPosition(pose.position);
      o.SetRotation(engine::Quat::AngleAxis(pose.yawDeg, engine::Vec3::Up()));
      return &o;
    };
    manager.Citys.push_back({&root, spawn("TillSpam", city.tillStart), spawn("VehicleSpam", city.vehicleStart)});
  }
  auto& stations = s.CreateObject("Fuel Stations");
  for (const world::FuelStation& fs : world.fuelStations) {
    auto& trigger = stations.CreateChild(fs.trigger.name);
    trigger.SetTag(fs.trigger.tag);
    trigger.SetPositionAndRotation(fs.trigger.box.centre,
                                   engine::Quat::AngleAxis(fs.trigger.box.yawDeg, engine::Vec3::Up()));
    // The box shape takes half extents, hence the factor 0.5: a side of 8 becomes 4.
    trigger.AddComponent<phys::TriggerVolume>(phys::Shape::Box(fs.trigger.box.size * 0.5f));
  }
  for (const world::RouteVariant& route : world.routes) {
    auto& o = s.CreateObject("Route " + std::to_string(route.index));
    GameManager::RoadAndCar variant{&o.CreateChild("road"), &o.CreateChild("car"), &o.CreateChild("navigation"), nullptr};
    // All parts of each variant start hidden, so a trip can show just the one it draws.
    for (auto* part : {variant.road, variant.car, variant.navigation}) part->SetActive(false);
    manager.traffic.roadAndCars.push_back(variant);
  }
  return manager;
}

}  // namespace trip::test

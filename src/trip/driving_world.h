// Builds the driving world into a scene: the land, towns, streets, sites,
// mountains and tunnels, fuel stations, the roadside scenery, the route
// variants with their roads, traffic and navigation nodes, the map view and
// the guidance by job kind. Returns the nodes the trip controller works with.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/picture.h"
#include "engine/core/scene.h"
#include "world/world_model.h"

namespace scenery {
class TunnelCamera;
class NavigationSeting;
class EnviromentRandom;
}  // namespace scenery

namespace trip {

struct DrivingWorld {
  // One per city, by city index. Under `Transform`, child 0 holds the pick-up
  // sites and child 1 the drop-off sites, each an inactive node at the
  // site's placement named as the site, in the world's child order.
  struct City {
    engine::GameObject* Transform = nullptr;
    engine::GameObject* TillSpam = nullptr;
    engine::GameObject* VehicleSpam = nullptr;
    const world::City* model = nullptr;
  };
  // One per route variant, by index: its road pieces and its traffic (both
  // hidden until opened), its navigation line (hidden until shown) and its
  // big-map picture.
  struct RoadAndCar {
    engine::GameObject* road = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* navigation = nullptr;
    const engine::Picture* bigMap = nullptr;
  };

  std::vector<City> Citys;
  std::vector<RoadAndCar> roadAndCars;
  engine::GameObject* miniMapIcon = nullptr;    // carries FollowTruckIcon and the minimap camera
  engine::GameObject* miniMapCamera = nullptr;
  engine::GameObject* sun = nullptr;
  std::vector<scenery::TunnelCamera*> tunnelVolumes;
  std::vector<engine::GameObject*> fuelTriggers;
  scenery::NavigationSeting* navigationSetting = nullptr;
  std::vector<scenery::EnviromentRandom*> roadsideScenery;
};

struct DrivingWorldOptions {
  // The route variant whose big-map picture is drawn while building; the
  // others are drawn when first asked for (BigMapPictures). -1: none.
  int bigMapRoute = -1;
  int bigMapSize = 1024;
};

// The world must outlive the scene (the shared world does).
DrivingWorld BuildDrivingWorld(engine::Scene& scene, const world::WorldModel& world, const DrivingWorldOptions& options = {});

// The big-map pictures of a scene built by BuildDrivingWorld: every route's
// picture has a fixed address from the start and is drawn on first Draw().
struct BigMapPictures : engine::SceneService {
  const world::WorldModel* world = nullptr;
  int size = 1024;
  std::vector<std::unique_ptr<engine::Picture>> pictures;
  std::vector<bool> drawn;
  const engine::Picture& Draw(int route);
};

// The world of assets/world.json, read once per process.
const world::WorldModel& SharedWorld();

}  // namespace trip

/*
 * Assembles the trip's root object, wiring the manager's resource and hooks before the canvas and
 * its panels are built around it.
 */
#include "trip/trip_builder.h"

#include "engine/ui/builders.h"
#include "trip/hud_builder.h"
#include "trip/trip_panels_builder.h"
#include "trip/truck_spawn.h"

namespace trip {

GameManager& BuildGameManager(engine::Scene& scene, const data::GameResource& resource, TripSceneHooks hooks) {
  engine::GameObject& root = scene.CreateObject("GameManager");
  GameManager& manager = root.AddComponent<GameManager>();
  // Only the address is stored, so the resource must outlive the manager.
  manager.gameResource = &resource;
  manager.sceneSwitch = std::move(hooks.sceneSwitch);
  manager.truckSpawn = hooks.truckSpawn ? std::move(hooks.truckSpawn) : PackageTruckSpawn(manager);
  engine::GameObject& canvas = engine::ui::CreateCanvas(scene, "TripCanvas", 1);
  BuildHud(canvas, manager);
  BuildTripPanels(canvas, manager);
  return manager;
}

}  // namespace trip

// Builds the trip controller of a driving scene with its whole interface:
// the HUD (gauges, timer, health bars, minimap slot, action buttons, touch
// pedals and steering, lamps, engine button, gear lever, pause, big map) and
// the delivery, pause, failure, result and loading panels.
//
// The world builder then fills `Citys` and `traffic` of the returned
// controller with the scene's cities and route variants.
#pragma once

#include "data/game_resource.h"
#include "engine/core/scene.h"
#include "trip/game_manager.h"

namespace trip {

struct TripSceneHooks {
  SceneSwitch sceneSwitch;  // Restart and Home; nothing happens without one
  TruckSpawn truckSpawn;    // empty: the vehicle package's truck
};

GameManager& BuildGameManager(engine::Scene& scene, const data::GameResource& resource, TripSceneHooks hooks = {});

}  // namespace trip

// The driving scene: the drawn world with every city's sites and start
// points, the route variants, the trip controller with its interface, the
// trailer models and the player camera. One load of the scene is one trip of
// the job in the data pool.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "trip/game_manager.h"
#include "trip/truck_spawn.h"

namespace trip {

inline constexpr const char* kPlayerCamera = "Player Camera";

// The player camera with its view (chase view to start with).
engine::GameObject& BuildPlayerCamera(engine::Scene& scene, engine::Vec3 near);

// `sceneSwitch` carries Restart and Home out of the scene. Without a job in
// the data pool the catalogue's first job is driven.
GameManager& BuildDrivingScene(engine::Scene& scene, SceneSwitch sceneSwitch = {});

}  // namespace trip

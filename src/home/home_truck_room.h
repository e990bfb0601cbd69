// The home hub's 3D set behind the truck stand card: a turntable with one
// model per catalogue truck (each hidden until its slot is shown), a light
// and the hub's camera.
#pragma once

#include <vector>

#include "data/game_resource.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace home {

struct HomeTruckRoom {
  engine::GameObject* room = nullptr;
  std::vector<engine::GameObject*> models;  // by truck id
};

// Where the set stands in the menu scene, away from the garage's room.
inline constexpr engine::Vec3 kHomeRoomPosition{-600, 0, 0};

HomeTruckRoom BuildHomeTruckRoom(engine::Scene& scene, const data::GameResource& resource);

}  // namespace home

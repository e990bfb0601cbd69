// The garage's 3D room: floor, walls, the stand with one model per catalogue
// truck (all hidden until shown), a light and the garage camera with its
// views. Hidden until the garage screen shows it.
#pragma once

#include <vector>

#include "data/game_resource.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "garage/garage_camera.h"
#include "truck/truck_modified.h"

namespace garage {

struct GarageRoom {
  engine::GameObject* room = nullptr;
  GarageCamera* camera = nullptr;
  std::vector<engine::GameObject*> stands;  // the stand models, turned by the shop
  std::vector<truck::TruckModified*> models;
};

// Where the room stands in the menu scene, away from everything else.
inline constexpr engine::Vec3 kGarageRoomPosition{600, 0, 0};

GarageRoom BuildGarageRoom(engine::Scene& scene, const data::GameResource& resource);

}  // namespace garage

// What a renderer draws for a vehicle: coloured boxes in the vehicle's frame
// and its wheels. Wheel poses while driving come from the controllers.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vehicle {

struct BoxLook {
  engine::Vec3 center;
  engine::Vec3 halfExtents;
  engine::Color color;
};

struct VehicleLook {
  std::vector<BoxLook> boxes;
  float wheelRadius = 0.5f;
  float wheelWidth = 0.4f;
  engine::Color wheelColor = engine::Color::Rgb(30, 30, 30);
};

}  // namespace vehicle

// What the ground under a wheel is: road (streets, yards, motorways) or rough
// ground (grass, fields). The scene that knows its roads installs the answer;
// without one, all ground is road. On rough ground a truck rolls heavily and
// its tyres grip less.
#pragma once

#include <functional>

#include "engine/core/math.h"

namespace vehicle {

using RoughGroundQuery = std::function<bool(engine::Vec3 point)>;

void SetRoughGroundQuery(RoughGroundQuery query);
bool RoughGroundAt(engine::Vec3 point);

// Rolling resistance and grip on rough ground, next to the road's. The
// resistance grows with the square of the speed, as the bumps do: a loaded
// rig that leaves the road still crawls on at 25 to 35 km/h, while even a
// truck alone cannot race across a field.
inline constexpr float kRoughRollingResistance = 0.04f;  // share of the weight, at a walk
inline constexpr float kRoughBumpResistance = 0.00075f;  // share of the weight per (m/s)²
inline constexpr float kRoughGripShare = 0.6f;

// The share of the rig's weight rough ground holds back at `speed` m/s.
inline constexpr float RoughResistance(float speed) {
  return kRoughRollingResistance + kRoughBumpResistance * speed * speed;
}

}  // namespace vehicle

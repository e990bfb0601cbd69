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

// Rolling resistance and grip on rough ground, next to the road's.
inline constexpr float kRoughRollingResistance = 0.2f;
inline constexpr float kRoughGripShare = 0.6f;

}  // namespace vehicle

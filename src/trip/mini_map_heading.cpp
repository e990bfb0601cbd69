#include "trip/mini_map_heading.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

void MiniMapHeading::OnLateUpdate() {
  if (vehicle::VehicleController* truck = vehicle::ActiveVehicle()) heading_ = truck->Object().Rotation().Yaw();
  Object().SetRotation(engine::Quat::Euler(90, heading_, 0));
  if (northMark) {
    // North on the screen lies `heading` anticlockwise from straight up.
    float a = heading_ * engine::kDegToRad;
    northMark->position = {-std::sin(a) * northRadius, -std::cos(a) * northRadius};
  }
}

}  // namespace trip

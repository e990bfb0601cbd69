#include "trip/bay_report.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "trip/mission_control.h"
#include "trip/open_bay.h"
#include "trip/park_child.h"
#include "trip/park_control.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

namespace {

double Round(double v, double unit) { return std::round(v / unit) * unit; }

float WrapDegrees(float d) {
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

// A body's place in the bay's own frame: `side` to the right of the bay's
// middle line, `along` towards the truck's end, `angle` its heading from the
// bay's (positive turned to the right).
nlohmann::json PlaceIn(const engine::GameObject& bay, const engine::GameObject& body) {
  engine::Vec3 p = bay.InverseTransformPoint(body.Position());
  float angle = WrapDegrees(body.Rotation().Yaw() - bay.Rotation().Yaw());
  return {{"side", Round(p.x, 0.01)}, {"along", Round(p.z, 0.01)}, {"angle", Round(angle, 0.1)}};
}

}  // namespace

nlohmann::json BayReport() {
  if (engine::GameObject* bay = OpenBay()) {
    auto* control = bay->GetComponent<ParkControl>();
    // Each corner named by where it stands from the corners' middle.
    std::vector<std::pair<engine::Vec3, bool>> found;
    engine::Vec3 middle = engine::Vec3::Zero();
    for (const auto& child : bay->Children()) {
      auto* corner = child->GetComponent<ParkChild>();
      if (!corner || !corner->childTriger) continue;
      found.emplace_back(child->LocalPosition(), corner->childTriger->Value());
      middle = middle + child->LocalPosition();
    }
    if (!found.empty()) middle = middle * (1.0f / float(found.size()));
    nlohmann::json corners = nlohmann::json::array();
    for (const auto& [at, held] : found) {
      std::string where = std::string(at.z > middle.z ? "front" : "rear") + (at.x > middle.x ? " right" : " left");
      corners.push_back({{"at", where}, {"held", held}});
    }
    nlohmann::json out = {{"name", bay->Name()},
                          {"corners", corners},
                          {"direction", control->Direction()},
                          {"countdown", Round(ParkControl::CountdownShare(), 0.01)}};
    if (MissionControl* pickup = MissionControl::Instance(); pickup && pickup->PlacedTrailer())
      out["trailer"] = PlaceIn(*bay, *pickup->PlacedTrailer());
    if (vehicle::VehicleController* truck = vehicle::ActiveVehicle()) out["truck"] = PlaceIn(*bay, truck->Object());
    return out;
  }
  return nullptr;
}

}  // namespace trip

/*
 * Takes the first active bay with a ParkControl from the drop-off site's list and averages its
 * corner positions; nothing is cached, so a call follows the current choice.
 */
#include "trip/open_bay.h"

#include "trip/mission_completed.h"
#include "trip/park_child.h"
#include "trip/park_control.h"

namespace trip {

engine::GameObject* OpenBay() {
  MissionCompleted* site = MissionCompleted::Instance();
  if (!site) return nullptr;
  for (engine::GameObject* bay : site->Parks)
    if (bay && bay->ActiveInHierarchy() && bay->GetComponent<ParkControl>()) return bay;
  return nullptr;
}

std::optional<engine::Vec3> OpenBayMiddle() {
  engine::GameObject* bay = OpenBay();
  if (!bay) return std::nullopt;
  engine::Vec3 sum = engine::Vec3::Zero();
  int count = 0;
  for (const auto& child : bay->Children()) {
    if (!child->GetComponent<ParkChild>()) continue;
    sum = sum + child->Position();
    ++count;
  }
  // A bay without corner triggers falls back to its own position, which also avoids dividing by
  // zero.
  engine::Vec3 middle = count > 0 ? sum * (1.0f / float(count)) : bay->Position();
  middle.y = bay->Position().y;
  return middle;
}

}  // namespace trip

#include "trip/park_direction.h"

#include "engine/core/game_object.h"
#include "trip/park_control.h"
#include "trip/tags.h"

namespace trip {

namespace {
void Tell(engine::GameObject& self, bool inside) {
  if (auto* bay = self.Parent() ? self.Parent()->GetComponent<ParkControl>() : nullptr) bay->SetDirection(inside);
}
}  // namespace

void ParkDirection::OnTriggerEntered(engine::GameObject& other) {
  if (other.CompareTag(kPlayerTag)) Tell(Object(), true);
}

void ParkDirection::OnTriggerExited(engine::GameObject& other) {
  if (other.CompareTag(kPlayerTag)) Tell(Object(), false);
}

}  // namespace trip

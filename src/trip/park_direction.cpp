/*
 * Passes the player's entry and exit to the parent bay as its direction flag, which ParkControl
 * reads when it judges a corner entry, and recolours the outline.
 */
#include "trip/park_direction.h"

#include "engine/core/game_object.h"
#include "trip/park_control.h"
#include "trip/tags.h"
#include "trip/zone_sprite.h"

namespace trip {

namespace {
void Tell(engine::GameObject& self, bool inside) {
  // Without a parent or a ParkControl on it, the outline still changes.
  if (auto* bay = self.Parent() ? self.Parent()->GetComponent<ParkControl>() : nullptr) bay->SetDirection(inside);
  if (auto* d = self.GetComponent<ParkDirection>())
    for (engine::graphics::MeshRenderer* part : d->painted)
      part->material.color = inside ? ZoneGreen() : engine::Color::Rgb(240, 240, 240);
}
}  // namespace

void ParkDirection::OnTriggerEntered(engine::GameObject& other) {
  if (other.CompareTag(kPlayerTag)) Tell(Object(), true);
}

void ParkDirection::OnTriggerExited(engine::GameObject& other) {
  if (other.CompareTag(kPlayerTag)) Tell(Object(), false);
}

}  // namespace trip

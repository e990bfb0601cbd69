/*
 * Ties a corner trigger to the ParkControl on its parent: starting registers a shared state there,
 * and the trailer's entries and exits then recolour the markers and report to the bay.
 */
#include "trip/park_child.h"

#include "engine/core/game_object.h"
#include "trip/tags.h"
#include "trip/zone_sprite.h"

namespace trip {

void ParkChild::OnStarted() {
  parkControl = Object().Parent() ? Object().Parent()->GetComponent<ParkControl>() : nullptr;
  if (!parkControl) return;
  childTriger = std::make_shared<ParkControl::ChildTriger>();
  // The id is the index the state is about to take in the list, which SetChild uses for its
  // lookup.
  childTriger->SetId(int32_t(parkControl->childTrigers.size()));
  childTriger->SetValue(false);
  parkControl->childTrigers.push_back(childTriger);
}

void ParkChild::Report(bool inside) {
  for (auto* mark : {post, pad})
    if (mark) mark->material.color = inside ? ZoneGreen() : ZoneRed();
  if (!parkControl || !childTriger) return;
  childTriger->SetValue(inside);
  parkControl->SetChild(*childTriger);
}

void ParkChild::OnTriggerEntered(engine::GameObject& other) {
  if (other.CompareTag(kTrailerTag)) Report(true);
}

void ParkChild::OnTriggerExited(engine::GameObject& other) {
  if (other.CompareTag(kTrailerTag)) Report(false);
}

}  // namespace trip

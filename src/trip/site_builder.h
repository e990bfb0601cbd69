// Builds the scene objects of a pick-up or drop-off site from the world's
// site layout, under the city's pick-up (child 0) or drop-off (child 1)
// node. The site is created inactive; the trip controller activates the one
// it draws.
#pragma once

#include "engine/core/game_object.h"
#include "world/world_model.h"

namespace trip {

// MissionControl with its base park (ZoneSprite, attach zone with BasePark)
// and the default-trailer slots, each holding a placeholder.
engine::GameObject& BuildPickupSite(engine::GameObject& parent, const world::PickupSite& site);
// MissionCompleted with the child "MissionCompleted" (arrival zone with
// MissionCompletedBox), the bays Parks[0] (Forward) and Parks[1] (Backward)
// with ParkControl, ParkChild corners and ParkDirection, and the
// "DefaultTrailer" slots.
engine::GameObject& BuildDropoffSite(engine::GameObject& parent, const world::DropoffSite& site);
// Moves the rear corner triggers of a bay built by BuildDropoffSite so that
// a trailer of `trailerLength` metres, parked with its front where the
// longest trailer's would be, covers all four; the front corners and the
// direction trigger stay. A trailer as long as the markings changes nothing.
void FitBayToTrailer(engine::GameObject& bay, float trailerLength);

}  // namespace trip

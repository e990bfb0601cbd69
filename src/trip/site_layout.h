// The fixed layouts of a pick-up site and a drop-off site, in site-local
// coordinates: origin in the middle of the yard, +Z from the gate inward,
// +X to the right when looking inward.
#pragma once

#include "trip/world_model.h"

namespace trip {

constexpr float kYardWidth = 80;  // across (local X)
constexpr float kYardDepth = 96;  // from the gate inward (local Z)

// Fills the layout fields of a site (yard, gate, zones, bays, slots); leaves
// the name, city, placement and road links alone.
void LayOutPickup(PickupSite& site);
void LayOutDropoff(DropoffSite& site);

// The way a truck drives from the gate to where it stops (site-local).
std::vector<engine::Vec3> PickupYardPath();
std::vector<engine::Vec3> DropoffYardPath();

}  // namespace trip

// The fixed layouts of a pick-up site and a drop-off site, in site-local
// coordinates: origin in the middle of the yard, +Z from the gate inward,
// +X to the right when looking inward.
#pragma once

#include "world/world_model.h"

namespace world {

constexpr float kYardWidth = 80;  // across (local X)
constexpr float kYardDepth = 96;  // from the gate inward (local Z)
// The trailer a parking bay's markings are drawn for: the longest there is.
// A shorter trailer parks with its front where this one's would be, next to
// the truck's place in the direction trigger.
constexpr float kBayTrailerLength = 13.6f;
// How far inside the trailer's outline a bay's corner triggers sit.
constexpr float kBayCornerInset = 0.6f;

// Fills the layout fields of a site (yard, gate, zones, bays, slots); leaves
// the name, city, placement and road links alone.
void LayOutPickup(PickupSite& site);
void LayOutDropoff(DropoffSite& site);

// The way a truck drives from the gate to where it stops (site-local).
std::vector<engine::Vec3> PickupYardPath();
std::vector<engine::Vec3> DropoffYardPath();

}  // namespace world

// The guidance's small pictures: the HUD's turn arrows, the truck's arrow at
// the minimap's middle, and the truck's icon on the big map in 36 headings.
// Made once, shared by every trip.
#pragma once

#include <array>

#include "engine/core/picture.h"

namespace trip {

struct GuidePictures {
  engine::Picture ahead, left, right;
  engine::Picture truckArrow;                  // pointing up
  std::array<engine::Picture, 36> truckIcons;  // pointing along 0, 10, ... 350 degrees (0 up, 90 right)
  const engine::Picture& TruckIcon(float headingDeg) const;
};

const GuidePictures& SharedGuidePictures();

}  // namespace trip

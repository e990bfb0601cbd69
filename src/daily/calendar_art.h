// The daily calendar's tile backgrounds: blue for a day still ahead, green
// for the day to claim and the days already granted.
#pragma once

#include "data/sprite.h"

namespace daily {

data::Sprite BlueTile();
data::Sprite GreenTile();

}  // namespace daily

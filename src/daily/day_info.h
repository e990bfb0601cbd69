// The authored look of one calendar day: its prize picture and captions.
#pragma once

#include <string>

#include "data/sprite.h"

namespace daily {

struct DayInfo {
  data::Sprite rewardSprite;
  std::string rewardText;
  std::string dayText;
};

}  // namespace daily

// What the house ad network advertises: the game's own features, shown in
// turn on the full-screen ad panel.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace ads {

struct Promotion {
  std::string_view headline;
  std::string_view body;
  engine::Color accent;
};

std::span<const Promotion> HousePromotions();

}  // namespace ads

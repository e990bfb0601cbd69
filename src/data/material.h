// A surface look: a main colour, an accent, and optionally a picture laid
// over the surface (trailer liveries).
#pragma once

#include <string>

#include "data/sprite.h"
#include "engine/core/math.h"

namespace data {

struct Material {
  std::string name;
  engine::Color color = engine::Color::White();
  engine::Color accent = engine::Color::Black();
  Sprite texture;  // may be empty: plain colour
};

}  // namespace data

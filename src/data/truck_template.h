// How a truck's model is put together from primitives: the builder of the
// truck models reads this, the garage reads the part counts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace data {

enum class CabStyle : int32_t { Day = 0, Sleeper = 1, HighRoof = 2 };

struct TruckTemplate {
  CabStyle cab = CabStyle::Day;
  int32_t axles = 2;               // 2 or 3
  float length = 6.0f;             // metres, bumper to rear frame
  int32_t guards = 1;              // guard parts the model carries (at least 1)
  int32_t hornRofs = 1;            // roof-horn parts the model carries (at least 1)
  engine::Color trim = engine::Color::Rgb(40, 40, 44);  // grille, bumpers, mirrors
};

}  // namespace data

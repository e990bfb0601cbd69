// How a trailer model is built, and which paint list its body takes.
#pragma once

#include <cstdint>
#include <string>

namespace data {

// The catalogue's paint lists; the values match the trailer paint
// component's material kinds.
enum class TrailerPaint : int32_t {
  None = -1,  // unpainted (timber and vehicle carriers)
  Container = 0,
  Freezin = 1,
  OilContainer = 2,
  OilTank = 3,
  OilTanker = 4,
};

struct TrailerTemplate {
  std::string name;
  TrailerPaint paint = TrailerPaint::None;
  float length = 13.6f;  // metres
  int32_t axles = 3;
};

}  // namespace data

// What changed on screen between two drawn frames of the interface. Each
// widget's quads form a piece: the widget it belongs to, its run of vertices,
// the box they cover and the picture they show. Comparing the pieces of two
// frames gives the area to draw again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/picture.h"

namespace engine::render {

// Window pixels, origin top-left, y down.
struct PixelBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  float Area() const { return Empty() ? 0 : (x1 - x0) * (y1 - y0); }
  void Add(const PixelBox& b);
};

struct UiPiece {
  const void* widget = nullptr;
  size_t first = 0, count = 0;  // vertices
  PixelBox box;
  const Picture* picture = nullptr;
  uint64_t version = 0;  // the picture's, when it has one
};

// A frame's pieces and the vertices they index, each vertex `stride` bytes.
struct UiFrame {
  const std::vector<UiPiece>* pieces = nullptr;
  const unsigned char* vertices = nullptr;
  size_t stride = 0;
};

// The area whose pixels differ between `before` and `after`: the old and new
// boxes of every piece that changed, appeared or went. nullopt when pieces
// kept on both frames changed their drawing order (what covers what may have
// changed anywhere).
std::optional<PixelBox> ChangedArea(const UiFrame& before, const UiFrame& after);

}  // namespace engine::render

/*
 * Shrinks an RGBA image step by step until both sides are 1. ForEachMipLevel passes each level to
 * the callback and makes the next one from it with HalveRgba. A 5 x 3 image gives 2 x 1 and then 1
 * x 1.
 */
#include "engine/render/mip_chain.h"

#include <algorithm>

namespace engine::render {

std::vector<uint8_t> HalveRgba(const uint8_t* rgba, int width, int height) {
  const int w = std::max(1, width / 2), h = std::max(1, height / 2);
  std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
  // The source columns [x0, x1) and rows [y0, y1) that make one texel: two
  // each, three for the last one of an odd side, one for a side of 1.
  auto span = [](int i, int n, int source) {
    // For a side of 5 the two spans are [0, 2) and [2, 5). The clamps matter for a side of 1,
    // where the span is [0, 1).
    int first = std::min(i * 2, source - 1);
    int last = i == n - 1 ? source : std::min(first + 2, source);
    return std::pair{first, last};
  };
  for (int y = 0; y < h; ++y) {
    auto [y0, y1] = span(y, h, height);
    for (int x = 0; x < w; ++x) {
      auto [x0, x1] = span(x, w, width);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* row = rgba + (size_t(sy) * size_t(width) + size_t(x0)) * 4;
        for (int sx = x0; sx < x1; ++sx, row += 4)
          for (int c = 0; c < 4; ++c) sum[c] += row[c];
      }
      unsigned count = unsigned((y1 - y0) * (x1 - x0));
      uint8_t* texel = out.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
      // Adding half the count rounds to nearest: a sum of 11 over 4 texels gives 13 / 4 = 3, where
      // plain division would give 2.
      for (int c = 0; c < 4; ++c) texel[c] = uint8_t((sum[c] + count / 2) / count);
    }
  }
  return out;
}

void ForEachMipLevel(int width, int height, const uint8_t* rgba,
                     const std::function<void(int level, int w, int h, const uint8_t* rgba)>& level) {
  level(0, width, height, rgba);
  std::vector<uint8_t> current;
  for (int n = 1; width > 1 || height > 1; ++n) {
    std::vector<uint8_t> next = HalveRgba(n == 1 ? rgba : current.data(), width, height);
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    current = std::move(next);
    // The pointer is good during the call alone, as the next round replaces the buffer.
    level(n, width, height, current.data());
  }
}

}  // namespace engine::render

// The smaller levels of a texture, made on the CPU with a box filter. The
// driver's own mipmap generation compiles a shader on software drivers the
// first time it runs, which costs more than the filtering itself.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::render {

// The next level of an RGBA8 image (w x h, rows packed): half the size,
// rounded down and at least 1, each texel the mean of the 2x2 block it
// covers. On an odd side the last row or column is folded into its
// neighbour's block, so every source texel counts.
std::vector<uint8_t> HalveRgba(const uint8_t* rgba, int width, int height);

// Calls `level` for level 0 (the image itself) and every smaller level down
// to 1 x 1, in order.
void ForEachMipLevel(int width, int height, const uint8_t* rgba,
                     const std::function<void(int level, int w, int h, const uint8_t* rgba)>& level);

}  // namespace engine::render

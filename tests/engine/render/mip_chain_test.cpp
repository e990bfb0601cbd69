/*
 * Checks the halving of RGBA images and the walk through all mip levels built from it. HalveRgba
 * is compared with means worked out by hand, and ForEachMipLevel is followed through a callback
 * that records each size.
 */
#include "engine/render/mip_chain.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::render {
namespace {

std::vector<uint8_t> Grey(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.insert(out.end(), {uint8_t(v), uint8_t(v), uint8_t(v), 255});
  return out;
}

TEST(MipChain, EachTexelIsTheMeanOfTheBlockItCovers) {
  // In the 4 x 2 case the left block is (0 + 100 + 100 + 0) / 4 = 50. In the 3 x 3 case all nine
  // texels form one block: 36 / 9 = 4.
  struct Case {
    int w, h;
    std::vector<uint8_t> in;
    std::vector<uint8_t> out;
  } cases[] = {
      {4, 2, Grey({0, 100, 200, 200, 100, 0, 0, 0}), Grey({50, 100})},
      // Odd sides fold the last column and row into their neighbours' blocks.
      {3, 3, Grey({9, 9, 0, 9, 9, 0, 0, 0, 0}), Grey({4})},
      {3, 1, Grey({30, 60, 90}), Grey({60})},
      {1, 4, Grey({10, 20, 30, 40}), Grey({15, 35})},
  };
  for (const Case& c : cases) EXPECT_EQ(HalveRgba(c.in.data(), c.w, c.h), c.out) << c.w << " x " << c.h;
}

TEST(MipChain, GoesDownToOneTexelKeepingAFlatColour) {
  std::vector<uint8_t> image(size_t(13) * 6 * 4);
  for (size_t i = 0; i < image.size(); i += 4) image[i] = 200, image[i + 1] = 10, image[i + 2] = 77, image[i + 3] = 128;
  std::vector<std::pair<int, int>> sizes;
  ForEachMipLevel(13, 6, image.data(), [&](int level, int w, int h, const uint8_t* rgba) {
    EXPECT_EQ(level, int(sizes.size()));
    sizes.emplace_back(w, h);
    // 200 + 10 + 77 + 128 = 415, so rounding drift in one channel shows at any level.
    for (int i = 0; i < w * h * 4; i += 4) ASSERT_EQ(rgba[i] + rgba[i + 1] + rgba[i + 2] + rgba[i + 3], 415);
  });
  // Sides halve rounding down and stop at 1.
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{13, 6}, {6, 3}, {3, 1}, {1, 1}}));
}

}  // namespace
}  // namespace engine::render

#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

TEST(FramePacer, SlowsAfterFramesThatDrewNothingAndSpeedsUpOnTheFirstThatDraws) {
  FramePacer pacer(60, 20, 3);
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(true), 1.0 / 60);
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(false), 1.0 / 60);
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(false), 1.0 / 60);
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(false), 1.0 / 20);
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(false), 1.0 / 20);
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(true), 1.0 / 60);
  // An idle rate above the full rate is no idle rate.
  FramePacer slow(10, 20, 1);
  EXPECT_DOUBLE_EQ(slow.FrameSeconds(false), 1.0 / 10);
}

}  // namespace
}  // namespace engine::platform

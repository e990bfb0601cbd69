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

TEST(FramePacer, AnIdleFrameEndsWhenATimedStepIsDueButNeverSoonerThanTheFullRate) {
  FramePacer pacer(60, 10, 1);
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(false), 0.1);
  EXPECT_NEAR(pacer.FrameSeconds(false, 0.04), 0.041, 1e-9) << "a step 40 ms away ends the frame just after it";
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(false, 0.5), 0.1);
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(false, 0.0), 1.0 / 60);
  EXPECT_DOUBLE_EQ(pacer.FrameSeconds(true, 0.5), 1.0 / 60);
}

}  // namespace
}  // namespace engine::platform

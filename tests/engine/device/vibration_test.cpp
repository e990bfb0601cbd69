#include "engine/device/vibration.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::device {
namespace {

TEST(VibrationTest, CountsEveryCallAndSaysWhenNothingRumbles) {
  Vibration::SetBackend({});
  Vibration::ResetCalls();
  EXPECT_FALSE(Vibration::Vibrate());
  std::vector<float> strengths;
  Vibration::SetBackend([&](float s, float) {
    strengths.push_back(s);
    return true;
  });
  EXPECT_TRUE(Vibration::Vibrate(3.0f, 0.2f));
  EXPECT_EQ(Vibration::Calls(), 2);
  EXPECT_EQ(strengths, std::vector<float>{1.0f}) << "strength is clamped to 0..1";
  Vibration::SetBackend({});
}

}  // namespace
}  // namespace engine::device

// The console's input commands push events into SDL's own queue; the event
// pump of the headless run reads them at the next frame, as it reads a
// window's.
#include <fmt/format.h>

#include "engine/device/input.h"
#include "engine/device/vibration.h"
#include "game_fixture.h"

namespace app::test {
namespace {

using engine::device::Input;
using engine::device::PadAxis;
using engine::device::PadButton;

// The centre of a shown widget, in window pixels, from `tree`.
std::pair<double, double> Centre(const nlohmann::json& tree) {
  const nlohmann::json& r = tree["objects"][0]["rect"];
  return {r["x"].get<double>() + r["width"].get<double>() / 2, r["y"].get<double>() + r["height"].get<double>() / 2};
}

TEST_F(GameTest, KeysMiceAndFingersReachTheGameThroughTheEventQueue) {
  Run("wait 1.2");  // a fresh install opens the profile panel
  Run("key down W");
  EXPECT_FALSE(Input::Get().Held("W")) << "nothing is read before the next frame";
  Run("frames 1");
  EXPECT_TRUE(Input::Get().Held("W"));
  Run("key up W");
  Run("frames 1");
  EXPECT_FALSE(Input::Get().Held("W"));

  // The rect is in window pixels of the 1280x720 headless window.
  nlohmann::json select = Run("tree Canvas/SelectInfo/UserSprite/Select");
  auto [x, y] = Centre(select);
  EXPECT_GT(x, 0);
  EXPECT_LT(x, 1280);
  EXPECT_LT(y, 720);
  EXPECT_FALSE(Run("tree Canvas/SelectInfo/UserSprite/Chooser")["objects"][0]["active"].get<bool>());
  Run(fmt::format("mouse move {} {}", x, y));
  Run(fmt::format("mouse down {} {}", x, y));
  Run(fmt::format("mouse up {} {}", x, y));
  Run("frames 1");
  EXPECT_TRUE(Run("tree Canvas/SelectInfo/UserSprite/Chooser")["objects"][0]["active"].get<bool>());

  // A finger presses the chooser's Next button, given in 0..1 of the window.
  auto next = Centre(Run("tree Canvas/SelectInfo/UserSprite/Chooser/Next"));
  Run(fmt::format("touch down 3 {} {}", next.first / 1280, next.second / 720));
  Run("frames 1");
  ASSERT_EQ(Input::Get().Touches().size(), 1u);
  Run(fmt::format("touch up 3 {} {}", next.first / 1280, next.second / 720));
  Run("frames 1");
  EXPECT_TRUE(Input::Get().Touches().empty());

  for (const char* bad : {"key down NoSuchKey", "key sideways W", "mouse down 1", "touch down 1 2 0.5",
                          "tilt 1 2", "pad button south down", "pad fly"})
    EXPECT_FALSE(Try(bad)["ok"].get<bool>()) << bad;
}

TEST_F(GameTest, AConsoleControllerComesAndGoesWithItsButtonsSticksAndRumble) {
  Run("wait 0.1");
  Run("pad add");
  EXPECT_FALSE(Try("pad add")["ok"].get<bool>()) << "one console controller at a time";
  Run("frames 1");
  ASSERT_EQ(Input::Get().Controllers().size(), 1u);
  Run("pad button south down");
  Run("pad axis righttrigger 1");
  Run("pad axis leftx -0.5");
  Run("frames 1");
  EXPECT_TRUE(Input::Get().PadHeld(PadButton::South));
  EXPECT_NEAR(Input::Get().PadAxisValue(PadAxis::RightTrigger), 1, 0.01);
  EXPECT_NEAR(Input::Get().PadAxisValue(PadAxis::LeftTrigger), 0, 0.01);
  EXPECT_NEAR(Input::Get().PadAxisValue(PadAxis::LeftX), -0.5, 0.01);
  EXPECT_FALSE(Try("pad axis lefttrigger -0.5")["ok"].get<bool>());

  // The game's vibration is the controller's rumble.
  EXPECT_EQ(Run("pad")["rumbles"], 0);
  engine::device::Vibration::Vibrate();
  EXPECT_EQ(Run("pad")["rumbles"], 1);

  Run("pad remove");
  Run("frames 1");
  EXPECT_TRUE(Input::Get().Controllers().empty());
  EXPECT_FALSE(Input::Get().PadHeld(PadButton::South));
  EXPECT_FALSE(Run("pad")["connected"].get<bool>());
}

TEST_F(GameTest, TiltIsTheDevicesAccelerometer) {
  Run("frames 1");
  EXPECT_FALSE(Input::Get().HasAccelerometer());
  Run("tilt 3 0 9");
  Run("frames 1");
  ASSERT_TRUE(Input::Get().HasAccelerometer());
  EXPECT_FLOAT_EQ(Input::Get().Acceleration().x, 3);
  EXPECT_FLOAT_EQ(Input::Get().Acceleration().z, 9);
}

}  // namespace
}  // namespace app::test

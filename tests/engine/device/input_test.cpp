// Game code reads whichever input the platform installed; before one is
// installed (and after it is taken away) nothing is pressed.
#include "engine/device/input.h"

#include <gtest/gtest.h>

#include <set>

namespace engine::device {
namespace {

// An input whose answers are set by hand through its public fields. Changes made after Install are
// seen at once, since the installed object itself is read.
class FakeInput final : public Input {
 public:
  // The transparent comparison lets a string_view be looked up without building a string.
  std::set<std::string, std::less<>> held;
  std::vector<Controller> pads;
  std::optional<Vec3> deviceAccel;

  InputDevice LastDevice() const override { return InputDevice::Controller; }
  bool Held(std::string_view key) const override { return held.find(key) != held.end(); }
  // There are no frames here, so a held key also counts as just pressed.
  bool PressedThisFrame(std::string_view key) const override { return Held(key); }
  std::string KeyPressedThisFrame() const override { return held.empty() ? "" : *held.begin(); }
  uint32_t PressCount(std::string_view key) const override { return Held(key) ? 1 : 0; }
  Vec2 MousePosition() const override { return {}; }
  bool MouseHeld(int) const override { return false; }
  const std::vector<Touch>& Touches() const override { return touches_; }
  const std::vector<Controller>& Controllers() const override { return pads; }
  std::optional<Vec3> DeviceGyro() const override { return std::nullopt; }
  std::optional<Vec3> DeviceAcceleration() const override { return deviceAccel; }

 private:
  std::vector<Touch> touches_;
};

TEST(InputTest, ReadsTheInstalledInputAndNothingWithoutOne) {
  // This part must run before Install, as it checks the input that stands in when there is none.
  EXPECT_FALSE(Input::Get().Held("W"));
  EXPECT_TRUE(Input::Get().Controllers().empty());
  EXPECT_FALSE(Input::Get().HasAccelerometer());
  EXPECT_EQ(Input::Get().Horizontal(), 0);

  FakeInput fake;
  fake.held = {"D", "Up"};
  Controller pad;
  pad.axes[size_t(PadAxis::LeftX)] = -0.1f;  // inside the dead zone
  pad.axes[size_t(PadAxis::LeftY)] = 0.5f;   // y down: pulled back
  pad.hasAccel = true;
  pad.accel = {0, 0, 9.8f};
  pad.buttons[size_t(PadButton::South)] = true;
  fake.pads = {pad};
  Input::Install(&fake);
  EXPECT_TRUE(Input::Get().Held("D"));
  EXPECT_EQ(Input::Get().LastDevice(), InputDevice::Controller);
  // D gives 1, and the stick's -0.1 is dropped instead of lowering it to 0.9.
  EXPECT_FLOAT_EQ(Input::Get().Horizontal(), 1) << "the stick's drift adds nothing to the key";
  // Up gives 1 and the stick, whose y axis points down, gives -0.5, which adds up to 0.5.
  EXPECT_FLOAT_EQ(Input::Get().Vertical(), 0.5f) << "the stick pulled back takes from the Up key";
  EXPECT_TRUE(Input::Get().PadHeld(PadButton::South));
  ASSERT_TRUE(Input::Get().HasAccelerometer());
  EXPECT_FLOAT_EQ(Input::Get().Acceleration().z, 9.8f);
  // The pad still reports its own acceleration, so this shows which of two sensors wins.
  fake.deviceAccel = Vec3{3, 0, 0};
  EXPECT_FLOAT_EQ(Input::Get().Acceleration().x, 3) << "the device's own sensor comes before a controller's";

  // Takes the fake away before it goes out of scope, because Install was given its address.
  Input::Install(nullptr);
  EXPECT_FALSE(Input::Get().Held("D"));
  EXPECT_FALSE(Input::Get().PadHeld(PadButton::South));
}

}  // namespace
}  // namespace engine::device

/*
 * Supplies the input that Input::Get returns, falling back to an idle one, and derives steering
 * axes and sensor readings from it. The derived methods use only the virtual ones, so each
 * installed input gets the same rules for combining keys, sticks and sensors.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <cmath>

namespace engine::device {
namespace {

// Nothing pressed, no mouse, no fingers, no controllers, no sensors.
class NoInput final : public Input {
 public:
  InputDevice LastDevice() const override { return InputDevice::Keyboard; }
  bool Held(std::string_view) const override { return false; }
  bool PressedThisFrame(std::string_view) const override { return false; }
  std::string KeyPressedThisFrame() const override { return {}; }
  uint32_t PressCount(std::string_view) const override { return 0; }
  Vec2 MousePosition() const override { return {}; }
  bool MouseHeld(int) const override { return false; }
  const std::vector<Touch>& Touches() const override { return touches_; }
  const std::vector<Controller>& Controllers() const override { return controllers_; }
  std::optional<Vec3> DeviceGyro() const override { return std::nullopt; }
  std::optional<Vec3> DeviceAcceleration() const override { return std::nullopt; }

 private:
  // Stay empty; they exist because Touches and Controllers return references, which need something
  // that outlives the call.
  std::vector<Touch> touches_;
  std::vector<Controller> controllers_;
};

NoInput gNoInput;
// Not owned; null makes Get fall back to gNoInput.
Input* gInstalled = nullptr;

// The device's own sensor reading, else that of the first controller with
// the sensor.
std::optional<Vec3> SensorReading(std::optional<Vec3> device, const std::vector<Controller>& pads,
                                  bool Controller::*has, Vec3 Controller::*value) {
  if (device) return device;
  for (const Controller& c : pads)
    if (c.*has) return c.*value;
  return std::nullopt;
}

}  // namespace

Input& Input::Get() { return gInstalled ? *gInstalled : gNoInput; }

void Input::Install(Input* input) { gInstalled = input; }

float Input::Horizontal() const {
  // Opposite keys cancel out, and an arrow held together with its letter still counts as one.
  float v = float(Held("Right") || Held("D")) - float(Held("Left") || Held("A"));
  float stick = PadAxisValue(PadAxis::LeftX);
  // Stick values up to 0.15 either way are ignored, so a stick resting slightly off centre does
  // not steer. Beyond that the full value is added: A held with the stick at 0.6 gives -0.4, and D
  // with the same stick gives 1.6, clamped to 1.
  if (std::abs(stick) > 0.15f) v += stick;
  return std::clamp(v, -1.0f, 1.0f);
}

float Input::Vertical() const {
  float v = float(Held("Up") || Held("W")) - float(Held("Down") || Held("S"));
  // The stick's y axis points down while up is positive here, hence the minus.
  float stick = -PadAxisValue(PadAxis::LeftY);
  if (std::abs(stick) > 0.15f) v += stick;
  return std::clamp(v, -1.0f, 1.0f);
}

bool Input::PadHeld(PadButton b) const {
  const auto& pads = Controllers();
  // Count is not a valid button: it equals the size of the bitset, and the index is not checked.
  return !pads.empty() && pads[0].buttons[size_t(b)];
}

float Input::PadAxisValue(PadAxis a) const {
  const auto& pads = Controllers();
  // Without a controller the axis reads 0, the same as a centred stick.
  return pads.empty() ? 0 : pads[0].axes[size_t(a)];
}

bool Input::HasGyro() const {
  return SensorReading(DeviceGyro(), Controllers(), &Controller::hasGyro, &Controller::gyro).has_value();
}

Vec3 Input::Gyro() const {
  // Zero when no sensor exists, which looks like a device at rest; HasGyro tells the two apart.
  return SensorReading(DeviceGyro(), Controllers(), &Controller::hasGyro, &Controller::gyro).value_or(Vec3{});
}

bool Input::HasAccelerometer() const {
  return SensorReading(DeviceAcceleration(), Controllers(), &Controller::hasAccel, &Controller::accel).has_value();
}

Vec3 Input::Acceleration() const {
  // Without a sensor this is a zero vector, with no gravity in it; ask HasAccelerometer before
  // deriving a tilt.
  return SensorReading(DeviceAcceleration(), Controllers(), &Controller::hasAccel, &Controller::accel).value_or(Vec3{});
}

}  // namespace engine::device

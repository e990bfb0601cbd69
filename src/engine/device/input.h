// What the player is pressing: keyboard, mouse, fingers, game controllers
// and the gyro sensor. Game code reads it through Input::Get(); the platform
// fills one in from the window's events before each frame (headless runs
// too: their event queue carries what the console's input commands push)
// and the app installs it. Until then nothing is pressed.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::device {

enum class PadButton { South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder,
                       RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, Count };
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

struct Touch {
  long long id = 0;
  Vec2 position;  // 0..1 of the window, (0,0) top-left
};

struct Controller {
  int instanceId = -1;
  std::string name;
  std::bitset<size_t(PadButton::Count)> buttons;
  std::array<float, size_t(PadAxis::Count)> axes{};  // sticks -1..1 (y down), triggers 0..1
  bool hasGyro = false;
  Vec3 gyro;  // rad/s
  bool hasAccel = false;
  Vec3 accel;  // m/s², gravity included
};

// What the player last worked the game with: texts name its keys or buttons.
// A mouse counts as touch: both press the buttons on the screen.
enum class InputDevice { Keyboard, Controller, Touch, Mouse };

class Input {
 public:
  virtual ~Input() = default;

  // The installed input, or one on which nothing is ever pressed.
  static Input& Get();
  // From now on Get() answers with `input` (null: nothing pressed). The
  // caller keeps it alive while it is installed.
  static void Install(Input* input);

  virtual InputDevice LastDevice() const = 0;

  // Keys by name as printed on them: "W", "Space", "Left", "Return", "F11".
  virtual bool Held(std::string_view key) const = 0;
  virtual bool PressedThisFrame(std::string_view key) const = 0;
  // The name of a key first pressed this frame ("W", "Space"), else empty.
  virtual std::string KeyPressedThisFrame() const = 0;
  // How many times the key went down since the start: a tap shorter than a
  // frame still counts once.
  virtual uint32_t PressCount(std::string_view key) const = 0;

  virtual Vec2 MousePosition() const = 0;  // window pixels
  virtual bool MouseHeld(int button = 1) const = 0;
  virtual const std::vector<Touch>& Touches() const = 0;
  virtual const std::vector<Controller>& Controllers() const = 0;
  // The device's own sensors, when it has them (a phone's, not a controller's).
  virtual std::optional<Vec3> DeviceGyro() const = 0;
  virtual std::optional<Vec3> DeviceAcceleration() const = 0;

  // -1..1 from the arrows or A/D (W/S) and the first controller's left stick.
  float Horizontal() const;
  float Vertical() const;
  // The first controller's.
  bool PadHeld(PadButton b) const;
  float PadAxisValue(PadAxis a) const;
  // The gyro of the first controller or device sensor that has one.
  bool HasGyro() const;
  Vec3 Gyro() const;
  // The accelerometer of the device, else of the first controller that has
  // one (m/s², gravity included): what tilt steering reads.
  bool HasAccelerometer() const;
  Vec3 Acceleration() const;
};

}  // namespace engine::device

// What the player is pressing: keyboard, mouse, fingers, game controllers
// and the gyro sensor. One per process; the platform fills it from the
// window's events before each frame (headless runs too: their SDL event
// queue carries what the console's input commands push).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::platform {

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
  static Input& Get();

  InputDevice LastDevice() const { return lastDevice_; }
  void NoteDevice(InputDevice d) { lastDevice_ = d; }

  // Keys by name as printed on them: "W", "Space", "Left", "Return", "F11".
  bool Held(std::string_view key) const;
  bool PressedThisFrame(std::string_view key) const;
  // The name of a key first pressed this frame ("W", "Space"), else empty.
  std::string KeyPressedThisFrame() const;
  // How many times the key went down since the start: a tap shorter than a
  // frame still counts once.
  uint32_t PressCount(std::string_view key) const;
  // -1..1 from the arrows or A/D (W/S) and the first controller's left stick.
  float Horizontal() const;
  float Vertical() const;

  Vec2 MousePosition() const { return mouse_; }  // window pixels
  bool MouseHeld(int button = 1) const { return button >= 1 && button <= 3 && mouseButtons_[size_t(button)]; }
  const std::vector<Touch>& Touches() const { return touches_; }

  const std::vector<Controller>& Controllers() const { return controllers_; }
  bool PadHeld(PadButton b) const;
  float PadAxisValue(PadAxis a) const;
  // The gyro of the first controller or device sensor that has one.
  bool HasGyro() const;
  Vec3 Gyro() const;
  // The accelerometer of the device, else of the first controller that has
  // one (m/s², gravity included): what tilt steering reads.
  bool HasAccelerometer() const;
  Vec3 Acceleration() const;

  // Filled by the platform.
  void BeginFrame();
  void SetKey(int scancode, bool down);
  void SetMouse(Vec2 position) { mouse_ = position; }
  void SetMouseButton(int button, bool down);
  void TouchDown(long long id, Vec2 position);
  void TouchMoved(long long id, Vec2 position);
  void TouchUp(long long id);
  std::vector<Controller>& MutableControllers() { return controllers_; }
  void SetDeviceGyro(bool present, Vec3 rates) {
    deviceGyro_ = present;
    deviceGyroRates_ = rates;
  }
  void SetDeviceAccel(bool present, Vec3 value) {
    deviceAccel_ = present;
    deviceAccelValue_ = value;
  }
  void Clear();

 private:
  static constexpr size_t kKeys = 512;
  std::bitset<kKeys> held_, pressed_;
  std::array<uint32_t, kKeys> presses_{};
  Vec2 mouse_;
  std::array<bool, 4> mouseButtons_{};
  std::vector<Touch> touches_;
  std::vector<Controller> controllers_;
  InputDevice lastDevice_ = InputDevice::Keyboard;
  bool deviceGyro_ = false;
  Vec3 deviceGyroRates_;
  bool deviceAccel_ = false;
  Vec3 deviceAccelValue_;
};

}  // namespace engine::platform

// The player's input as SDL reports it: the event pump writes key, mouse,
// finger, controller and sensor events into it before each frame, and game
// code reads it as the device input. Keys are SDL's scancodes, named as SDL
// names them. One per process, as SDL's own state is.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/device/input.h"

namespace engine::platform {

class SdlInput final : public device::Input {
 public:
  static SdlInput& Shared();

  device::InputDevice LastDevice() const override { return lastDevice_; }
  bool Held(std::string_view key) const override;
  bool PressedThisFrame(std::string_view key) const override;
  std::string KeyPressedThisFrame() const override;
  uint32_t PressCount(std::string_view key) const override;
  Vec2 MousePosition() const override { return mouse_; }
  bool MouseHeld(int button = 1) const override {
    return button >= 1 && button <= 3 && mouseButtons_[size_t(button)];
  }
  const std::vector<device::Touch>& Touches() const override { return touches_; }
  const std::vector<device::Controller>& Controllers() const override { return controllers_; }
  std::optional<Vec3> DeviceGyro() const override;
  std::optional<Vec3> DeviceAcceleration() const override;

  // Written by the event pump.
  void NoteDevice(device::InputDevice d) { lastDevice_ = d; }
  void BeginFrame();
  void SetKey(int scancode, bool down);
  void SetMouse(Vec2 position) { mouse_ = position; }
  void SetMouseButton(int button, bool down);
  void TouchDown(long long id, Vec2 position);
  void TouchMoved(long long id, Vec2 position);
  void TouchUp(long long id);
  std::vector<device::Controller>& MutableControllers() { return controllers_; }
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
  std::vector<device::Touch> touches_;
  std::vector<device::Controller> controllers_;
  device::InputDevice lastDevice_ = device::InputDevice::Keyboard;
  bool deviceGyro_ = false;
  Vec3 deviceGyroRates_;
  bool deviceAccel_ = false;
  Vec3 deviceAccelValue_;
};

}  // namespace engine::platform

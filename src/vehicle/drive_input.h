// Driving input, free of any device library. A source (the keyboard, a game
// controller, the console, the autopilot) reports what it holds now; the
// driving controls merge every source each physics step.
#pragma once

#include <array>
#include <cstddef>

namespace vehicle {

enum class DriveButton : int { Engine, Lights, Horn, LeftIndicator, RightIndicator, Hazard, Camera, Gear, Count };
constexpr size_t kDriveButtonCount = size_t(DriveButton::Count);

struct DriveInput {
  float throttle = 0;  // -1..1; below 0 brakes, and reverses once stopped
  float steer = 0;     // -1 full left … 1 full right
  float brake = 0;     // 0..1
  bool handbrake = false;
  std::array<bool, kDriveButtonCount> buttons{};  // held now

  bool Held(DriveButton b) const { return buttons[size_t(b)]; }
  void SetHeld(DriveButton b, bool held) { buttons[size_t(b)] = held; }
};

class DriveInputSource {
 public:
  virtual ~DriveInputSource() = default;
  virtual DriveInput Read() const = 0;
};

// Holds what was last set until it is changed (the console's `drive`).
class HeldDriveInput final : public DriveInputSource {
 public:
  DriveInput Read() const override { return input_; }
  void Set(const DriveInput& input) { input_ = input; }
  DriveInput& Edit() { return input_; }

 private:
  DriveInput input_;
};

// Device sources that outlive scenes (the platform's keyboard and game
// controller) register here; every driving controls reads them.
void RegisterDriveInputSource(DriveInputSource* source);
void UnregisterDriveInputSource(DriveInputSource* source);

}  // namespace vehicle

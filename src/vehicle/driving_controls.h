// The driving controls of a vehicle: merge the on-screen controls of the
// mobile control mode (held buttons, tilt, steering wheel) with the keyboard,
// game controller, console and autopilot, and pass the result to the vehicle
// each physics step. Keys and held buttons are all-or-nothing, so their
// throttle and brake ramp in over 0.2 s and their steering turns in at a
// rate that falls with speed and centres again when let go. Buttons act when
// pressed. Enabled, the controls are where the stored control mode is applied.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "vehicle/mode/control_mode.h"
#include "vehicle/drive_input.h"

namespace vehicle {

class VehicleController;

// What the on-screen controls hold.
struct TouchControls {
  bool gas = false;    // drives the way the gear lever points
  bool brake = false;  // only brakes
  bool left = false, right = false;  // steering buttons (touch screen and tilt modes)
  float wheelDegrees = 0;            // on-screen wheel (wheel mode), + to the right
  bool handbrake = false;
  bool horn = false;
};

// The on-screen wheel's turn that is full lock (one and a half turns).
inline constexpr float kWheelLockDegrees = 540;
// The slowest speed the cruise holds: engaged at a standstill it creeps on.
inline constexpr float kCruiseSlowestKmh = 4;
// Tilt steering: the device's roll that is full lock, and the dead zone.
inline constexpr float kTiltLockDegrees = 30;
inline constexpr float kTiltDeadDegrees = 3;
// The roll of a device from its accelerometer (gravity's reaction: lying
// flat reads 0 0 9.81); + when its right edge is lowered.
float TiltRollDegrees(float x, float y, float z);

class DrivingControls : public engine::Component, public ControlModeTarget {
 public:
  void SetMobileControlMode(MobileControlMode mode) override { mode_ = mode; }
  MobileControlMode GetMobileControlMode() const override { return mode_; }

  TouchControls& Touch() { return touch_; }
  // What the console holds (`drive`).
  HeldDriveInput& Held() { return held_; }
  // While set, the autopilot's axes replace every other source's.
  void SetAutopilot(const DriveInputSource* source) { autopilot_ = source; }
  const DriveInputSource* Autopilot() const { return autopilot_; }

  // An on-screen button press.
  void Press(DriveButton button);

  // Cruise: the truck holds the speed GAS was last let go at, so a player
  // with one pointer can steer while it keeps going. Holding GAS again
  // speeds up to a new speed; any brake, the handbrake, the gear lever,
  // the engine stopping or the truck held at a standstill ends it. Started as GAS is pressed: the speed to
  // hold is the one GAS is let go at.
  void SetCruise(bool on);
  bool Cruising() const { return cruising_; }
  float CruiseKmh() const { return cruiseKmh_; }

  // The merged input of the last step.
  const DriveInput& Merged() const { return merged_; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFixedStep() override;

 private:
  DriveInput Merge(float dt, float speedKmh);
  void Cruise(DriveInput& out, float speedKmh, float dt);
  MobileControlMode mode_ = MobileControlMode::TouchScreen;
  TouchControls touch_;
  HeldDriveInput held_;
  const DriveInputSource* autopilot_ = nullptr;
  DriveInput merged_;
  // The ramped all-or-nothing inputs (keys and held buttons).
  float rampThrottle_ = 0, rampBrake_ = 0, rampSteer_ = 0;
  bool cruising_ = false;
  float cruiseKmh_ = 0;
  bool cruiseGasHeld_ = false;  // GAS held while cruising: the speed is set when it is let go
  // A brake (or reverse) held on some input this step. The ramped brake of a
  // button or key let go fades for 0.2 s: that fade is not a new brake, so a
  // cruise set straight after braking keeps going.
  bool braking_ = false;
  bool cruiseReverse_ = false;  // the gear lever's side when the cruise began
  bool cruiseAwaitsGear_ = false;  // begun during a gear change: the side is taken once it is done
  float cruiseStalled_ = 0;     // seconds it has held the truck at a standstill
  // The platform keys' press counts last seen, per button: a key tapped and
  // let go between two physics steps still presses its button.
  std::array<uint32_t, kDriveButtonCount> keyPresses_{};
  void SeeKeyPresses(std::vector<DriveButton>* pressed);
  std::vector<DriveButton> pressed_;
};

// Performs a button on a vehicle (engine, lights, horn held, indicators,
// hazard, camera, gear).
void PerformButton(VehicleController& vehicle, DriveButton button);

}  // namespace vehicle

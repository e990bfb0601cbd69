// The driving controls of a vehicle: merge the on-screen controls of the
// mobile control mode (touch buttons, tilt, steering wheel) with the keyboard,
// game controller, console and autopilot, and pass the result to the vehicle
// each physics step. Buttons act when pressed. Enabled, the controls are where
// the stored control mode is applied.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "vehicle/control_mode.h"
#include "vehicle/drive_input.h"

namespace vehicle {

class VehicleController;

// What the on-screen controls hold.
struct TouchControls {
  float gas = 0;    // pedal, 0..1
  float brake = 0;  // pedal, 0..1 (reverses once stopped, like a backward throttle)
  bool left = false, right = false;  // steering buttons (touch screen mode)
  float tiltDegrees = 0;             // device roll (tilt mode); 30 degrees is full lock
  float wheelDegrees = 0;            // on-screen wheel (wheel mode); 180 degrees is full lock
  bool handbrake = false;
};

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

  // The merged input of the last step.
  const DriveInput& Merged() const { return merged_; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFixedStep() override;

 private:
  DriveInput Merge() const;
  MobileControlMode mode_ = MobileControlMode::TouchScreen;
  TouchControls touch_;
  HeldDriveInput held_;
  const DriveInputSource* autopilot_ = nullptr;
  DriveInput merged_;
  float buttonSteer_ = 0;
  std::vector<DriveButton> pressed_;
};

// Performs a button on a vehicle (engine, lights, horn held, indicators,
// hazard, camera, gear).
void PerformButton(VehicleController& vehicle, DriveButton button);

}  // namespace vehicle

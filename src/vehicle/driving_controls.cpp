#include "vehicle/driving_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "vehicle/drive_sources.h"
#include "vehicle/player_camera.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle {

void PerformButton(VehicleController& vehicle, DriveButton button) {
  switch (button) {
    case DriveButton::Engine: vehicle.EngineButton(); break;
    case DriveButton::Lights: vehicle.GetDashboard().SetLights(!vehicle.GetDashboard().Lights()); break;
    case DriveButton::Horn: break;  // sounds while held
    case DriveButton::LeftIndicator: vehicle.GetDashboard().LeftIndicatorButton(); break;
    case DriveButton::RightIndicator: vehicle.GetDashboard().RightIndicatorButton(); break;
    case DriveButton::Hazard: vehicle.GetDashboard().HazardButton(); break;
    case DriveButton::Camera:
      if (PlayerCamera* camera = PlayerCamera::Active()) camera->NextMode();
      break;
    case DriveButton::Gear: vehicle.StartRoutineNamed("ChangeGear", vehicle.Gear() < 0 ? 0 : -1); break;
    case DriveButton::Count: break;
  }
}

void DrivingControls::OnEnabled() {
  mode_ = ControlModes().GetMobileControlMode();
  SetControlModeTarget(this);
}

void DrivingControls::OnDisabled() {
  if (&ControlModes() == this) {
    SetControlModeTarget(nullptr);
    DefaultControlModeRecorder().SetMobileControlMode(mode_);
  }
}

void DrivingControls::Press(DriveButton button) { pressed_.push_back(button); }

DriveInput DrivingControls::Merge() const {
  DriveInput out;
  auto take = [&](const DriveInput& in, bool axes) {
    if (axes) {
      if (std::abs(in.throttle) > std::abs(out.throttle)) out.throttle = in.throttle;
      if (std::abs(in.steer) > std::abs(out.steer)) out.steer = in.steer;
      out.brake = std::max(out.brake, in.brake);
      out.handbrake = out.handbrake || in.handbrake;
    }
    for (size_t i = 0; i < kDriveButtonCount; ++i) out.buttons[i] = out.buttons[i] || in.buttons[i];
  };
  bool manual = autopilot_ == nullptr;
  take(held_.Read(), manual);
  for (DriveInputSource* s : DeviceSources()) take(s->Read(), manual);
  if (manual) {
    DriveInput touch;
    touch.throttle = touch_.gas > touch_.brake ? touch_.gas : -touch_.brake;
    switch (mode_) {
      case MobileControlMode::TouchScreen: touch.steer = buttonSteer_; break;
      case MobileControlMode::Gyro: touch.steer = std::clamp(touch_.tiltDegrees / 30.0f, -1.0f, 1.0f); break;
      case MobileControlMode::SteeringWheel: touch.steer = std::clamp(touch_.wheelDegrees / 180.0f, -1.0f, 1.0f); break;
    }
    touch.handbrake = touch_.handbrake;
    take(touch, true);
  } else {
    take(autopilot_->Read(), true);
  }
  return out;
}

void DrivingControls::OnFixedStep() {
  auto* vehicle = Object().GetComponent<VehicleController>();
  if (!vehicle) return;
  // The steering buttons turn the wheel at a finite rate and let it return.
  float dt = float(engine::Engine::Current().Time().fixedStep);
  float want = float(touch_.right) - float(touch_.left);
  float rate = want == 0 ? 4.0f : 2.5f;
  buttonSteer_ += std::clamp(want - buttonSteer_, -rate * dt, rate * dt);

  DriveInput in = Merge();
  for (size_t i = 0; i < kDriveButtonCount; ++i)
    if (in.buttons[i] && !merged_.buttons[i]) pressed_.push_back(DriveButton(i));
  merged_ = in;
  std::vector<DriveButton> presses;
  presses.swap(pressed_);
  for (DriveButton b : presses) PerformButton(*vehicle, b);
  vehicle->GetDashboard().SetHorn(in.Held(DriveButton::Horn));
  vehicle->SetDriverInput(in);
}

}  // namespace vehicle

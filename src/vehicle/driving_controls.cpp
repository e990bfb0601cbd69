/*
 * Turns the driving inputs into one DriveInput per physics step and hands it to the vehicle. Merge
 * combines keyboard, touch, controller, held and device input with either the on-screen steering
 * or the autopilot; Cruise may then add throttle or brake, and newly held buttons become presses.
 * Merge also sets braking_, which Cruise reads, so it must run first. Pedal and steering ramps,
 * the cruise state and the last merged input carry over from step to step.
 */
#include "vehicle/driving_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/device/input.h"
#include "engine/device/sound.h"
#include "vehicle/drive_sources.h"
#include "vehicle/keyboard_input.h"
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
      if (PlayerCamera* camera = PlayerCamera::Active()) camera->PressButton();
      break;
    // Passes 0 from reverse and -1 from any other gear, so one button works the lever both ways.
    case DriveButton::Gear: vehicle.StartRoutineNamed("ChangeGear", vehicle.Gear() < 0 ? 0 : -1); break;
    case DriveButton::Count: break;
  }
}

// Compares each key's press counter with the one last seen, which catches a tap that began and
// ended between two physics steps. Several taps in one gap count as one press, and a button
// already queued is not added again. With null it only records the counters.
void DrivingControls::SeeKeyPresses(std::vector<DriveButton>* pressed) {
  for (size_t i = 0; i < size_t(DriveAction::Count); ++i) {
    DriveButton b;
    if (!ButtonOfAction(DriveAction(i), b)) continue;
    uint32_t n = PlatformKeyPresses(DriveAction(i));
    if (n != keyPresses_[size_t(b)] && pressed &&
        std::find(pressed->begin(), pressed->end(), b) == pressed->end())
      pressed->push_back(b);
    keyPresses_[size_t(b)] = n;
  }
}

void DrivingControls::OnEnabled() {
  SeeKeyPresses(nullptr);  // presses before this truck was driven are not its own
  // Read before this object becomes the target, so the mode chosen earlier carries over to this
  // truck.
  mode_ = ControlModes().GetMobileControlMode();
  SetControlModeTarget(this);
}

void DrivingControls::OnDisabled() {
  // No further step will run to silence the horn, so it is done here.
  if (auto* vehicle = Object().GetComponent<VehicleController>(); vehicle && vehicle->GetDashboard().Horn()) {
    vehicle->GetDashboard().SetHorn(false);
    engine::device::Sound::SetHorn(false);
  }
  // Another truck's controls may have become the target since; then its mode must not be
  // overwritten.
  if (&ControlModes() == this) {
    SetControlModeTarget(nullptr);
    DefaultControlModeRecorder().SetMobileControlMode(mode_);
  }
}

void DrivingControls::Press(DriveButton button) { pressed_.push_back(button); }

void DrivingControls::SetCruise(bool on) {
  auto* vehicle = Object().GetComponent<VehicleController>();
  // A cruise cannot start while the autopilot drives.
  cruising_ = on && vehicle && autopilot_ == nullptr;
  if (!cruising_) return;
  cruiseReverse_ = vehicle->Gear() < 0;
  cruiseAwaitsGear_ = vehicle->ChangingGear();
  cruiseGasHeld_ = true;  // started by a press of GAS: the speed is set when it is let go
  cruiseKmh_ = std::max(vehicle->Speed(), kCruiseSlowestKmh);
  cruiseStalled_ = 0;
}

// Roll from gravity, in -90..90 degrees. Taking y and z together keeps pitching the device from
// counting as roll: (0.5, -0.866, 0) and (0.5, 0, -0.866) both give -30. Zero or non-finite
// readings give 0.
float TiltRollDegrees(float x, float y, float z) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return 0;
  if (x == 0 && y == 0 && z == 0) return 0;
  return -std::atan2(x, std::sqrt(y * y + z * z)) * engine::kRadToDeg;
}

namespace {

void Approach(float& value, float target, float rate, float dt) {
  value += std::clamp(target - value, -rate * dt, rate * dt);
}

// Throttle and brake from keys and held buttons reach full in 0.2 s.
constexpr float kPedalRate = 5;
// Steering from keys: full lock in 0.45 s at a standstill, slower with
// speed; centring when let go (or turned the other way) is quicker.
constexpr float kSteerRate = 2.2f;
// At this speed the steering rate halves, from 2.2 to 1.1 per second; at 60 km/h it is a third.
constexpr float kSteerRateHalvedAtKmh = 30;
constexpr float kCentreRate = 3.5f;

// Cruise: throttle and brake in proportion to the speed missed, and a little
// throttle at the speed itself to hold it on the flat.
constexpr float kCruiseThrottlePerKmh = 0.12f;
constexpr float kCruiseHoldThrottle = 0.15f;
constexpr float kCruiseBrakeAboveKmh = 2;
constexpr float kCruiseBrakePerKmh = 0.1f;
// Reached at 8 km/h over the set speed: (8 - 2) * 0.1 = 0.6.
constexpr float kCruiseMostBrake = 0.6f;
constexpr float kCruiseBrakeAt = 0.02f;  // a brake input above this ends the cruise
constexpr float kCruiseStalledKmh = 1;
constexpr float kCruiseStalledSeconds = 1.5f;

}  // namespace

DriveInput DrivingControls::Merge(float dt, float speedKmh) {
  DriveInput out;
  // The strongest axis wins rather than the sum, so two sources pressing the same way do not add
  // up. Buttons are merged even when axes are not, which keeps lights and horn working under the
  // autopilot.
  auto take = [&](const DriveInput& in, bool axes) {
    if (axes) {
      if (std::abs(in.throttle) > std::abs(out.throttle)) out.throttle = in.throttle;
      if (std::abs(in.steer) > std::abs(out.steer)) out.steer = in.steer;
      out.brake = std::max(out.brake, in.brake);
      out.handbrake = out.handbrake || in.handbrake;
    }
    for (size_t i = 0; i < kDriveButtonCount; ++i) out.buttons[i] = out.buttons[i] || in.buttons[i];
  };
  const bool manual = autopilot_ == nullptr;

  // All-or-nothing inputs: the keyboard and the on-screen buttons, ramped.
  DriveInput keys = ReadPlatformKeyboard();
  auto brakes = [](const DriveInput& in) { return in.brake > kCruiseBrakeAt || in.throttle < 0; };
  // Taken from the raw input, not the ramped one, so even a short tap on the brake ends a cruise.
  braking_ = touch_.brake || brakes(keys);
  // Keys at -1 and GAS held together cancel out to 0.
  float throttleTarget = std::clamp(keys.throttle + (touch_.gas ? 1.0f : 0.0f), -1.0f, 1.0f);
  float brakeTarget = touch_.brake ? 1.0f : 0.0f;
  float steerTarget = keys.steer;
  if (mode_ != MobileControlMode::SteeringWheel) steerTarget += float(touch_.right) - float(touch_.left);
  steerTarget = std::clamp(steerTarget, -1.0f, 1.0f);
  Approach(rampThrottle_, throttleTarget, kPedalRate, dt);
  Approach(rampBrake_, brakeTarget, kPedalRate, dt);
  // Going from -0.5 towards 1 uses the quick centring rate until the wheel passes the middle, then
  // the slower one that depends on speed.
  bool centring = steerTarget == 0 || steerTarget * rampSteer_ < 0;
  float steerRate = centring ? kCentreRate : kSteerRate / (1 + std::abs(speedKmh) / kSteerRateHalvedAtKmh);
  Approach(rampSteer_, steerTarget, steerRate, dt);
  DriveInput ramped = keys;
  ramped.throttle = rampThrottle_;
  ramped.brake = rampBrake_;
  ramped.steer = rampSteer_;
  ramped.handbrake = keys.handbrake || touch_.handbrake;
  if (touch_.horn) ramped.SetHeld(DriveButton::Horn, true);
  take(ramped, manual);

  // These are taken as they are, without the ramps.
  for (const DriveInput& in : {ReadPlatformController(), held_.Read()}) {
    braking_ = braking_ || brakes(in);
    take(in, manual);
  }
  for (DriveInputSource* s : DeviceSources()) {
    DriveInput in = s->Read();
    braking_ = braking_ || brakes(in);
    take(in, manual);
  }
  if (manual) {
    DriveInput screen;
    if (mode_ == MobileControlMode::SteeringWheel) {
      screen.steer = std::clamp(touch_.wheelDegrees / kWheelLockDegrees, -1.0f, 1.0f);
    } else if (mode_ == MobileControlMode::Gyro && engine::device::Input::Get().HasAccelerometer()) {
      engine::Vec3 g = engine::device::Input::Get().Acceleration();
      float roll = TiltRollDegrees(g.x, g.y, g.z);
      // The dead zone is subtracted, not just cut off, so steering grows from 0 at its edge
      // instead of jumping.
      float beyond = std::max(std::abs(roll) - kTiltDeadDegrees, 0.0f);
      screen.steer = std::clamp(std::copysign(beyond, roll) / (kTiltLockDegrees - kTiltDeadDegrees), -1.0f, 1.0f);
    }
    take(screen, true);
  } else {
    take(autopilot_->Read(), true);
  }
  return out;
}

void DrivingControls::Cruise(DriveInput& out, float speedKmh, float dt) {
  if (!cruising_) return;
  // Held up by a wall or a kerb, the cruise lets go rather than push on.
  cruiseStalled_ = speedKmh < kCruiseStalledKmh ? cruiseStalled_ + dt : 0;
  if (braking_ || out.handbrake || cruiseStalled_ > kCruiseStalledSeconds) {
    cruising_ = false;
    return;
  }
  if (touch_.gas) {
    cruiseGasHeld_ = true;
    return;  // GAS speeds up as it always does
  }
  if (cruiseGasHeld_) {
    cruiseGasHeld_ = false;
    // Letting go of GAS sets the speed to hold, replacing the one SetCruise stored.
    cruiseKmh_ = std::max(speedKmh, kCruiseSlowestKmh);
  }
  float missed = cruiseKmh_ - speedKmh;
  // At 5 km/h too slow this gives 0.15 + 5 * 0.12 = 0.75. It falls to 0 at 1.25 km/h too fast, so
  // the truck coasts from there to 2 km/h over, where braking begins.
  float throttle = std::clamp(kCruiseHoldThrottle + missed * kCruiseThrottlePerKmh, 0.0f, 1.0f);
  out.throttle = std::max(out.throttle, throttle);
  if (-missed > kCruiseBrakeAboveKmh)
    out.brake = std::min((-missed - kCruiseBrakeAboveKmh) * kCruiseBrakePerKmh, kCruiseMostBrake);
}

void DrivingControls::OnFixedStep() {
  auto* vehicle = Object().GetComponent<VehicleController>();
  if (!vehicle) return;
  float dt = float(engine::Engine::Current().Time().fixedStep);
  DriveInput in = Merge(dt, vehicle->Speed());
  if (cruising_) {
    // A cruise begun while the lever's gear change is under way drives the
    // way the lever went; the lever moved during a cruise ends it.
    bool changing = vehicle->ChangingGear();
    if (cruiseAwaitsGear_ && !changing) {
      cruiseAwaitsGear_ = false;
      cruiseReverse_ = vehicle->Gear() < 0;
    }
    // While the first gear change is awaited nothing counts as a lever move; after it, a new
    // change or a gear of the other direction does.
    bool leverMoved = cruiseAwaitsGear_ ? false : changing || (vehicle->Gear() < 0) != cruiseReverse_;
    if (autopilot_ || !vehicle->EngineRunning() || leverMoved) cruising_ = false;
  }
  Cruise(in, vehicle->Speed(), dt);
  // Only a button not held in the previous step counts as a press, so merged_ must be updated
  // after this loop.
  for (size_t i = 0; i < kDriveButtonCount; ++i)
    if (in.buttons[i] && !merged_.buttons[i]) pressed_.push_back(DriveButton(i));
  if (!autopilot_) SeeKeyPresses(&pressed_);
  merged_ = in;
  std::vector<DriveButton> presses;
  // Emptied before the presses are performed, so one queued by a handler waits for the next step
  // and cannot upset the loop.
  presses.swap(pressed_);
  for (DriveButton b : presses) PerformButton(*vehicle, b);
  // The sound device is told only of changes, so this comparison must come before the dashboard is
  // updated.
  if (in.Held(DriveButton::Horn) != vehicle->GetDashboard().Horn())
    engine::device::Sound::SetHorn(in.Held(DriveButton::Horn));
  vehicle->GetDashboard().SetHorn(in.Held(DriveButton::Horn));
  vehicle->SetDriverInput(in);
}

}  // namespace vehicle

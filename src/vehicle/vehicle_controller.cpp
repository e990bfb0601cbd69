#include "vehicle/vehicle_controller.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/bullet_glue.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/ground_surface.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/wheel_raycaster.h"

namespace vehicle {

using engine::Vec3;
namespace phys = engine::physics;

namespace {
constexpr float kGravity = 9.81f;
constexpr float kAirDensity = 1.2f;
constexpr float kReverseLimitKmh = 12;
// Backing a trailer goes at a walking pace: the trailer swings the faster the
// rig backs, and a bay wants small corrections.
constexpr float kTowingReverseLimitKmh = 7;

TruckSpec Checked(TruckSpec spec) {
  if (std::string p = spec.Problem(); !p.empty()) throw std::invalid_argument("truck: " + p);
  return spec;
}
}  // namespace

VehicleController::VehicleController(TruckSpec spec)
    : spec_(Checked(std::move(spec))),
      engine_(spec_.powerKw, spec_.torqueNm, spec_.idleRpm, spec_.maxRpm),
      gearbox_(spec_.gearRatios, spec_.reverseRatio, spec_.finalDrive, spec_.shiftSeconds),
      tank_(spec_.fuelTankLitres) {}

// The body may be freed before this component, so the destructor does not
// touch it: OnDestroyed lets go of it while the scene is still whole.
VehicleController::~VehicleController() { ReleaseActiveVehicle(this); }

void VehicleController::OnDestroyed() {
  if (trailer_) trailer_->Uncouple();
  if (raycast_ && body_ && body_->GetWorld()) body_->GetWorld()->Native().removeAction(raycast_.get());
  body_ = nullptr;
  ReleaseActiveVehicle(this);
}

phys::RigidBody& VehicleController::Body() const {
  if (!body_) throw std::logic_error("the vehicle controller on '" + Object().Name() + "' has no body yet");
  return *body_;
}

engine::GameObject* VehicleController::TrailerAttachPoint() const { return Object().Find(kTrailerAttachPoint); }

void VehicleController::Build() {
  body_ = Object().GetComponent<phys::RigidBody>();
  if (!body_ || body_->Kind() != phys::BodyKind::Dynamic || !body_->Native())
    throw std::logic_error("the vehicle controller on '" + Object().Name() +
                           "' needs an enabled dynamic RigidBody added before it");
  btRigidBody* chassis = body_->Native();
  const Suspension& s = spec_.suspension;
  btRaycastVehicle::btVehicleTuning tuning = WheelTuning(s, spec_.tyreGrip, spec_.massKg);
  raycaster_ = std::make_unique<WheelRaycaster>(body_->GetWorld()->Native());
  raycaster_->SetIgnored(chassis, nullptr);
  raycast_ = std::make_unique<btRaycastVehicle>(tuning, chassis, raycaster_.get());
  raycast_->setCoordinateSystem(0, 1, 2);
  for (const Axle& axle : spec_.axles)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 at{side * spec_.track * 0.5f, s.connectionHeight, axle.z};
      btWheelInfo& w = raycast_->addWheel(phys::ToBt(at - spec_.centerOfMass), btVector3(0, -1, 0),
                                          btVector3(-1, 0, 0), s.restLength, spec_.wheelRadius, tuning, axle.steers);
      w.m_rollInfluence = 0.1f;
      ClearNewWheel(*raycast_, raycast_->getNumWheels() - 1);
    }
}

void VehicleController::OnEnabled() {
  if (!raycast_) Build();
  body_->SetSleepAllowed(false);
  body_->GetWorld()->Native().addAction(raycast_.get());
  gearChange_ = false;
  SetActiveVehicle(this);
}

void VehicleController::OnDisabled() {
  if (trailer_) trailer_->Uncouple();
  if (raycast_ && body_ && body_->GetWorld()) body_->GetWorld()->Native().removeAction(raycast_.get());
  gearChange_ = false;
  ReleaseActiveVehicle(this);
}

void VehicleController::OnStarted() { StartEngine(); }

void VehicleController::StartEngine() {
  if (engine_.Running() || tank_.Empty()) return;
  engine_.SetRunning(true);
  engineStarted.Invoke(this);
}

void VehicleController::StopEngine() {
  if (!engine_.Running()) return;
  engine_.SetRunning(false);
  engineStopped.Invoke(this);
}

void VehicleController::EngineButton() {
  if (engine_.Running())
    StopEngine();
  else
    StartEngine();
}

void VehicleController::SetBrakeInput(float value) {
  externalBrake_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  externalBrakeFrame_ = engine::Engine::Exists() ? engine::Engine::Current().Time().frame : 0;
}

engine::Routine VehicleController::ChangeGear(int gear) {
  if (gear < -1 || gear >= gearbox_.ForwardGears())
    throw std::out_of_range("ChangeGear: gear " + std::to_string(gear) + " does not exist");
  gearChange_ = true;
  autoReverse_ = false;
  gearbox_.BeginShift();
  engine::WaitSeconds shift{spec_.shiftSeconds};
  co_await shift;
  gearbox_.Select(gear);
  gearChange_ = false;
}

bool VehicleController::StartRoutineNamed(std::string_view name, int argument) {
  if (name != "ChangeGear") return false;
  if (argument < -1 || argument >= gearbox_.ForwardGears())
    throw std::out_of_range("ChangeGear: gear " + std::to_string(argument) + " does not exist");
  return StartRoutine(ChangeGear(argument)) != 0;
}

float VehicleController::UpshiftRpm(float throttle) const {
  // Light throttle changes up early and keeps the revs down; with the pedal
  // down the box holds each gear near the top of the rev range, so that the
  // next gear lands the engine where it still gives most of its power
  // instead of low in the range, as an eight-speed box changing at 86 % did
  // (fourth gear at 17 km/h pulling away).
  float kick = std::clamp((throttle - 0.5f) / 0.5f, 0.0f, 1.0f);
  return spec_.maxRpm * (kPartThrottleUpshift + (kFullThrottleUpshift - kPartThrottleUpshift) * kick);
}

float VehicleController::MaxSteerAngle(float speedKmh) const {
  float v = std::abs(speedKmh) / 3.6f;
  float full = spec_.maxSteerDegrees;
  if (v < 0.5f) return full;
  float limited = std::atan(spec_.Wheelbase() * spec_.maxLateralAccel / (v * v)) * engine::kRadToDeg;
  return std::min(full, limited);
}

int VehicleController::WheelCount() const { return raycast_ ? raycast_->getNumWheels() : 0; }

Vec3 VehicleController::WheelPosition(int i) const {
  return phys::FromBt(raycast_->getWheelInfo(i).m_worldTransform.getOrigin());
}

engine::Quat VehicleController::WheelRotation(int i) const {
  return phys::FromBt(raycast_->getWheelInfo(i).m_worldTransform.getRotation());
}

bool VehicleController::WheelOnGround(int i) const { return raycast_->getWheelInfo(i).m_raycastInfo.m_isInContact; }

void VehicleController::OnFixedStep() {
  if (!raycast_ || !body_->InWorld()) return;
  Drive(engine::Engine::Current().Time().fixedStep);
}

// One physics step: the driver's controls, what the pedals ask of the drive,
// the governor, the engine and gearbox, the steering, then the wheels.
void VehicleController::Drive(double dt) {
  const Vec3 forward = Object().Forward();
  const Vec3 velocity = body_->LinearVelocity();
  const float v = engine::Dot(velocity, forward);  // m/s along the heading
  signedSpeedKmh_ = v * 3.6f;

  Controls controls = ReadControls();
  float accel = Governed(PedalDrive(controls.throttle, v, controls.brake));
  bool drive = RunPowertrain(dt, v, accel);
  TurnSteering(controls.steer, dt);
  ApplyWheelForces(dt, velocity, v, accel, controls.brake, drive);
  appliedBrake_ = controls.brake;
  ApplyDrag();
}

VehicleController::Controls VehicleController::ReadControls() const {
  Controls c;
  c.throttle = std::isfinite(driver_.throttle) ? std::clamp(driver_.throttle, -1.0f, 1.0f) : 0.0f;
  c.brake = std::isfinite(driver_.brake) ? std::clamp(driver_.brake, 0.0f, 1.0f) : 0.0f;
  c.steer = std::isfinite(driver_.steer) ? std::clamp(driver_.steer, -1.0f, 1.0f) : 0.0f;
  uint64_t frame = engine::Engine::Current().Time().frame;
  if (externalBrake_ > 0 && frame <= externalBrakeFrame_ + 1) c.brake = std::max(c.brake, externalBrake_);
  return c;
}

// Forward throttle drives in the selected direction; backward throttle
// brakes while rolling forward and engages reverse once stopped.
float VehicleController::PedalDrive(float throttle, float v, float& brake) {
  float accel = 0;
  if (throttle > 0) {
    if (gearbox_.Reverse() && autoReverse_) {
      if (v < -0.5f) {
        brake = std::max(brake, throttle);
      } else if (!gearChange_) {
        gearbox_.Select(0);
        autoReverse_ = false;
        accel = throttle;
      }
    } else {
      accel = throttle;
    }
  } else if (throttle < 0) {
    if (!gearbox_.Reverse()) {
      if (v > 0.5f) {
        brake = std::max(brake, -throttle);
      } else if (!gearChange_) {
        gearbox_.Select(-1);
        gearbox_.BeginShift();
        autoReverse_ = true;
      }
    } else {
      accel = -throttle;
    }
  }
  if (brake > 0.02f) accel = 0;  // brakes and drive never fight
  return accel;
}

// The drive fades out over the last 3 km/h below the top speed (in reverse,
// the reverse limit, lower with a trailer coupled).
float VehicleController::Governed(float accel) const {
  float limit = spec_.topSpeedKmh;
  if (gearbox_.Reverse()) limit = trailer_ ? kTowingReverseLimitKmh : kReverseLimitKmh;
  return accel * std::clamp((limit - std::abs(signedSpeedKmh_)) / 3.0f, 0.0f, 1.0f);
}

bool VehicleController::RunPowertrain(double dt, float v, float accel) {
  float wheelRpm = std::abs(v) / (2 * engine::kPi * spec_.wheelRadius) * 60;
  if (!gearChange_) gearbox_.Update(dt, wheelRpm, UpshiftRpm(accel), spec_.maxRpm * 0.48f);
  bool drive = engine_.Running() && !gearbox_.Shifting() && !gearChange_;
  engine_.Update(dt, wheelRpm * gearbox_.Ratio(), drive ? accel : 0);
  if (engine_.Running()) {
    float load = drive ? engine_.PowerKw(accel) : 0;
    lastLitresPerHour_ = FuelTank::LitresPerHour(spec_.powerKw, load, trailer_ != nullptr);
    tank_.Burn(dt, lastLitresPerHour_);
    if (tank_.Empty()) StopEngine();
  }
  return drive;
}

// The road wheels turn toward the wheel's position at the steering rate,
// never past what the speed allows.
void VehicleController::TurnSteering(float steer, double dt) {
  float maxSteer = MaxSteerAngle(signedSpeedKmh_);
  float target = steer * maxSteer;
  float stepDeg = spec_.steerRateDegrees * float(dt);
  steerDeg_ += std::clamp(target - steerDeg_, -stepDeg, stepDeg);
  steerDeg_ = std::clamp(steerDeg_, -maxSteer, maxSteer);
}

void VehicleController::ApplyWheelForces(double dt, Vec3 velocity, float v, float accel, float brake, bool drive) {
  const int n = raycast_->getNumWheels();
  int driven = 0;
  float drivenLoad = 0;
  for (int i = 0; i < n; ++i)
    if (spec_.axles[size_t(i / 2)].driven) {
      ++driven;
      drivenLoad += raycast_->getWheelInfo(i).m_wheelsSuspensionForce;
    }
  float force = drive ? engine_.Torque(accel) * gearbox_.Ratio() * spec_.drivelineEfficiency / spec_.wheelRadius : 0;
  // Traction control, on the grip of the ground under the wheels (the share
  // on rough ground as of the last step).
  const float grip = spec_.tyreGrip * (1 - roughShare_ * (1 - kRoughGripShare));
  force = std::min(force, 0.8f * grip * drivenLoad);
  float direction = gearbox_.Reverse() ? -1.0f : 1.0f;

  const float weightPerWheel = spec_.massKg * kGravity / float(n);
  const float serviceBrake = brake * spec_.massKg * spec_.brakeDecel / float(n);
  float coast = spec_.rollingResistance * weightPerWheel;
  if (engine_.Running() && accel == 0 && !gearbox_.Shifting()) coast += 0.015f * weightPerWheel;  // engine braking
  bool hold = accel == 0 && std::abs(v) < 0.3f;
  // Standing on the brakes: the wheels' friction alone lets a coupled rig
  // creep, pushed through the coupling, so the chassis is held outright.
  if (hold && (brake > 0.5f || driver_.handbrake)) body_->SetLinearVelocity({0, velocity.y, 0});

  int rough = 0;
  for (int i = 0; i < n; ++i) {
    const Axle& axle = spec_.axles[size_t(i / 2)];
    btWheelInfo& w = raycast_->getWheelInfo(i);
    // Grass and fields: the tyres grip less.
    bool onRough = w.m_raycastInfo.m_isInContact && RoughGroundAt(phys::FromBt(w.m_raycastInfo.m_contactPointWS));
    rough += onRough ? 1 : 0;
    w.m_frictionSlip = spec_.tyreGrip * (onRough ? kRoughGripShare : 1.0f);
    float abs = 0.9f * spec_.tyreGrip * w.m_wheelsSuspensionForce;  // anti-lock
    float b = std::min(serviceBrake, abs) + coast;
    if (hold) b = std::max(b, abs);
    if (driver_.handbrake && axle.driven) b = std::max(b, abs);
    float engineForce = axle.driven && force > 0 ? direction * force / float(driven) : 0;
    raycast_->applyEngineForce(engineForce, i);
    raycast_->setBrake(engineForce != 0 ? 0 : b * float(dt), i);
    if (axle.steers) raycast_->setSteeringValue(steerDeg_ * engine::kDegToRad, i);
  }
  roughShare_ = n > 0 ? float(rough) / float(n) : 0;
}

void VehicleController::ApplyDrag() {
  Vec3 vel = body_->LinearVelocity();
  float speed = vel.Length();
  if (speed < 0.05f) return;
  body_->AddForce(vel * (-0.5f * kAirDensity * spec_.dragArea * speed));
  if (roughShare_ > 0) {
    // Soft ground drags at the whole rig's weight, faded in over the first
    // metre a second so that a truck at rest is not pushed about.
    Vec3 flat{vel.x, 0, vel.z};
    float flatSpeed = flat.Length();
    if (flatSpeed < 0.05f) return;
    float mass = spec_.massKg + (trailer_ ? trailer_->Spec().massKg : 0);
    float drag = RoughResistance(flatSpeed) * roughShare_ * mass * kGravity * std::min(1.0f, flatSpeed);
    body_->AddForce(flat * (-drag / flatSpeed));
  }
}

void VehicleController::OnCollisionEntered(engine::GameObject& other) {
  if (trailer_ && &other == &trailer_->Object()) return;
  if (auto* rb = other.GetComponent<phys::RigidBody>(); rb && rb->Ground()) return;
  hit.Invoke(this, other);
}

void VehicleController::OnTriggerEntered(engine::GameObject& other) {
  if (other.CompareTag("Fuel")) fuelStopEntered.Invoke(this, other);
}

void VehicleController::OnTriggerExited(engine::GameObject& other) {
  if (other.CompareTag("Fuel")) fuelStopExited.Invoke(this, other);
}

}  // namespace vehicle

// The tractor unit: a six-wheeled raycast vehicle on the object's dynamic
// body, with engine, automatic gearbox, fuel tank, brakes, steering and
// dashboard. Enabled, it becomes the one active vehicle; placed in a scene it
// starts with its engine running.
//
// The object needs a dynamic RigidBody added before this component, and a
// child named "Trailer Attach Point" where a trailer's kingpin couples.
#pragma once

#include <cmath>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "vehicle/dashboard.h"
#include "vehicle/drive_input.h"
#include "vehicle/fuel_tank.h"
#include "vehicle/gearbox.h"
#include "vehicle/truck_engine.h"
#include "vehicle/truck_spec.h"

class btRaycastVehicle;

namespace engine::physics {
class RigidBody;
}

namespace vehicle {

class TrailerController;
class WheelRaycaster;

inline constexpr const char* kTrailerAttachPoint = "Trailer Attach Point";

class VehicleController : public engine::Component {
 public:
  explicit VehicleController(TruckSpec spec);
  ~VehicleController() override;

  const TruckSpec& Spec() const { return spec_; }

  // Speed over the ground in km/h (never negative) and along the heading
  // (negative when rolling backward).
  float Speed() const { return std::abs(signedSpeedKmh_); }
  float SignedSpeed() const { return signedSpeedKmh_; }

  // The brake input that the last physics step applied (0..1). Setting it
  // brakes for the physics steps up to the end of the next frame, on top of
  // the driver's brake, and cuts the drive.
  float BrakeInput() const { return appliedBrake_; }
  void SetBrakeInput(float value);

  float FuelLevel() const { return tank_.Level(); }
  void SetFuelLevel(float litres) { tank_.SetLevel(litres); }
  float FuelCapacity() const { return tank_.Capacity(); }
  // The low-fuel lamp: lit below 15 % of the tank.
  bool FuelLow() const { return tank_.Low(); }
  // What the engine burnt in the last physics step, litres an hour (0 when off).
  float FuelRate() const { return engine_.Running() ? lastLitresPerHour_ : 0; }

  bool EngineRunning() const { return engine_.Running(); }
  // Starting needs fuel; each change tells its listeners once.
  void StartEngine();
  void StopEngine();
  void EngineButton();
  engine::Event<> engineStarted;
  engine::Event<> engineStopped;

  // -1 reverse, 0 first forward gear, and up.
  int Gear() const { return gearbox_.Gear(); }
  bool Shifting() const { return gearbox_.Shifting(); }
  // A ChangeGear routine (the gear lever) is under way.
  bool ChangingGear() const { return gearChange_; }
  // Shifts to `gear` after the gearbox's shift time. Throws std::out_of_range
  // for a gear that does not exist, before anything changes.
  engine::Routine ChangeGear(int gear);
  // Starts a routine by name ("ChangeGear"); false if no routine has that name.
  bool StartRoutineNamed(std::string_view name, int argument);

  // The share of the wheels on rough ground (grass, fields) in the last step.
  float OffRoadShare() const { return roughShare_; }

  float Rpm() const { return engine_.Rpm(); }
  float EngineHeat() const { return engine_.Heat(); }

  Dashboard& GetDashboard() { return dashboard_; }
  const Dashboard& GetDashboard() const { return dashboard_; }

  // What the driving controls hold this step.
  void SetDriverInput(const DriveInput& input) { driver_ = input; }
  const DriveInput& DriverInput() const { return driver_; }
  // The road wheels' steering angle now, degrees (positive to the right), and
  // the largest the steering allows at a speed.
  float SteerAngle() const { return steerDeg_; }
  float MaxSteerAngle(float speedKmh) const;
  // Where the automatic box changes up at a throttle (0..1): a share of the
  // rev range, from kPartThrottleUpshift at half throttle and below to
  // kFullThrottleUpshift with the pedal down.
  float UpshiftRpm(float throttle) const;
  static constexpr float kPartThrottleUpshift = 0.86f;
  static constexpr float kFullThrottleUpshift = 0.97f;

  // The coupled trailer, or null.
  TrailerController* Trailer() const { return trailer_; }
  engine::GameObject* TrailerAttachPoint() const;

  // New contacts of the body with anything but the ground and the coupled trailer.
  engine::Event<engine::GameObject&> hit;
  // The body entered or left a trigger volume tagged "Fuel".
  engine::Event<engine::GameObject&> fuelStopEntered;
  engine::Event<engine::GameObject&> fuelStopExited;

  // Wheels for drawing: world position and rotation of wheel i.
  int WheelCount() const;
  engine::Vec3 WheelPosition(int i) const;
  engine::Quat WheelRotation(int i) const;
  bool WheelOnGround(int i) const;

  engine::physics::RigidBody& Body() const;
  btRaycastVehicle* Native() const { return raycast_.get(); }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnStarted() override;
  void OnFixedStep() override;
  void OnCollisionEntered(engine::GameObject& other) override;
  void OnTriggerEntered(engine::GameObject& other) override;
  void OnTriggerExited(engine::GameObject& other) override;

 private:
  friend class TrailerController;
  // The driver's throttle, brake and steering, each kept to its range (a
  // value that is not a number reads as let go), with the brake asked for
  // from outside on top.
  struct Controls {
    float throttle = 0, brake = 0, steer = 0;
  };

  void Build();
  void Drive(double dt);
  Controls ReadControls() const;
  // How hard the drive pulls (0..1); may raise `brake` and change direction.
  float PedalDrive(float throttle, float v, float& brake);
  float Governed(float accel) const;
  // Gearbox, engine and fuel for one step; whether the engine drives the wheels.
  bool RunPowertrain(double dt, float v, float accel);
  void TurnSteering(float steer, double dt);
  // Drive, brake, grip and steering of every wheel; holds a truck stood on its brakes.
  void ApplyWheelForces(double dt, engine::Vec3 velocity, float v, float accel, float brake, bool drive);
  void ApplyDrag();

  TruckSpec spec_;
  TruckEngine engine_;
  Gearbox gearbox_;
  FuelTank tank_;
  Dashboard dashboard_;
  DriveInput driver_;
  float externalBrake_ = 0;
  uint64_t externalBrakeFrame_ = 0;
  float appliedBrake_ = 0;
  float lastLitresPerHour_ = 0;
  float signedSpeedKmh_ = 0;
  float steerDeg_ = 0;
  float roughShare_ = 0;
  bool autoReverse_ = false;  // reverse chosen by holding the throttle backward
  bool gearChange_ = false;   // a ChangeGear routine is under way
  engine::physics::RigidBody* body_ = nullptr;
  std::unique_ptr<WheelRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> raycast_;
  TrailerController* trailer_ = nullptr;
};

}  // namespace vehicle

// A semi-trailer: its dynamic body rides on unpowered raycast wheels and,
// uncoupled, stands on its landing legs with the parking brake on. Coupling
// joins its kingpin to a tractor's fifth wheel with a joint that holds the
// two points together and lets the trailer swing within the articulation
// limit. The coupled trailer is tagged "Trailer"; uncoupling gives back its
// former tag.
//
// The object needs a dynamic RigidBody added before this component; a child
// named "Landing Legs" shows the legs (its local height is the feet's height).
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "vehicle/truck_spec.h"

class btGeneric6DofSpring2Constraint;
class btRaycastVehicle;

namespace engine::physics {
class RigidBody;
}

namespace vehicle {

class VehicleController;
class WheelRaycaster;

inline constexpr const char* kLandingLegs = "Landing Legs";
inline constexpr const char* kTrailerTag = "Trailer";

class TrailerController : public engine::Component {
 public:
  explicit TrailerController(TrailerSpec spec);
  ~TrailerController() override;

  const TrailerSpec& Spec() const { return spec_; }

  // Couples to the active vehicle: moves it so that its "Trailer Attach
  // Point" meets this trailer's kingpin and joins them. Throws
  // std::logic_error, changing nothing, when this controller is not enabled,
  // there is no active vehicle, it has no attach point, or either side is
  // already coupled elsewhere.
  void Couple();
  void CoupleTo(VehicleController& tractor);
  void Uncouple();
  bool Coupled() const { return tractor_ != nullptr; }
  VehicleController* Tractor() const { return tractor_; }

  engine::Vec3 CouplingPointWorld() const;
  // Distance between kingpin and fifth wheel (metres); 0 when uncoupled.
  float KingpinGap() const;
  // Tractor heading minus trailer heading, degrees (positive: tractor turned right).
  float Articulation() const;

  // The landing-leg routine: every 0.02 s of game time the legs move 0.02
  // toward the other height (up when coupled, down when not) and stop there.
  engine::Routine LandingLegs();
  float LegHeight() const { return legHeight_; }

  // New contacts of the body with anything but the ground and the tractor.
  engine::Event<engine::GameObject&> hit;

  int WheelCount() const;
  engine::Vec3 WheelPosition(int i) const;
  engine::Quat WheelRotation(int i) const;

  engine::physics::RigidBody& Body() const;

  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnFixedStep() override;
  void OnCollisionEntered(engine::GameObject& other) override;

 private:
  void Build();
  void SetLegHeight(float h);
  void SetBrakes(float brake);

  TrailerSpec spec_;
  engine::physics::RigidBody* body_ = nullptr;
  std::unique_ptr<WheelRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> raycast_;
  std::unique_ptr<btGeneric6DofSpring2Constraint> joint_;
  VehicleController* tractor_ = nullptr;
  std::string formerTag_;
  float legHeight_ = 0;
  int roadWheels_ = 0;
  engine::RoutineId legs_ = 0;
};

}  // namespace vehicle

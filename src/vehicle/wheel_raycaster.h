// The wheels' ground probe: rays that see solid bodies only, never the
// vehicle's own body or the body it is coupled to (internal to the package).
#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include <array>

class btDynamicsWorld;
class btCollisionObject;

namespace vehicle {

class WheelRaycaster final : public btVehicleRaycaster {
 public:
  explicit WheelRaycaster(btDynamicsWorld& world) : world_(world) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
  void SetIgnored(const btCollisionObject* own, const btCollisionObject* partner) {
    ignored_ = {own, partner};
  }
  void SetPartner(const btCollisionObject* partner) { ignored_[1] = partner; }

 private:
  btDynamicsWorld& world_;
  std::array<const btCollisionObject*, 2> ignored_{};
};

struct Suspension;

// The wheels' tuning for a body of `massKg` on `suspension` with tyres of
// `tyreGrip`: each wheel may carry up to twice the body's weight.
btRaycastVehicle::btVehicleTuning WheelTuning(const Suspension& suspension, float tyreGrip, float massKg);

// A wheel as added leaves the state the first physics step works out (its
// suspension force, contact, transform) unset, and whatever memory held
// before is read until then: this gives it the state of a wheel hanging
// free at its rest length, placed on the chassis as it stands.
void ClearNewWheel(btRaycastVehicle& vehicle, int wheel);

}  // namespace vehicle

// A raycast vehicle that does nothing while its body is out of the world
// (its object hidden), so it can stay registered as a world action
// (internal to the package).
#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace vehicle {

class WorldlyRaycastVehicle final : public btRaycastVehicle {
 public:
  using btRaycastVehicle::btRaycastVehicle;
  void updateAction(btCollisionWorld* world, btScalar step) override {
    if (getRigidBody()->getBroadphaseHandle()) btRaycastVehicle::updateAction(world, step);
  }
};

}  // namespace vehicle

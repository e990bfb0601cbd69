/*
 * Gives Bullet's raycast vehicle its view of the ground and its starting wheel values. For each
 * wheel ray, castRay runs a world ray test through GroundRay, which filters out what a wheel must
 * not stand on, and hands the nearest remaining hit back.
 */
#include "vehicle/wheel_raycaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "vehicle/truck_spec.h"

namespace vehicle {

namespace {
struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
  GroundRay(const btVector3& from, const btVector3& to, const std::array<const btCollisionObject*, 2>& ignored)
      : ClosestRayResultCallback(from, to), ignored_(ignored) {
    // The approximate convex cast misses flat tops of large boxes by decimetres.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (co == ignored_[0] || co == ignored_[1]) return false;
    // Objects without contact response and characters are passed over, so the ray goes on to the
    // ground behind them.
    if (co->getCollisionFlags() & (btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_CHARACTER_OBJECT))
      return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }
  // Refers to the caster's own pair, so a GroundRay must not outlive the castRay call that makes
  // it.
  const std::array<const btCollisionObject*, 2>& ignored_;
};
}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  GroundRay ray(from, to, ignored_);
  world_.rayTest(from, to, ray);
  if (!ray.hasHit()) return nullptr;
  const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
  // A nearest hit that is no rigid body counts as no ground; null tells the vehicle that the wheel
  // hangs free.
  if (!body || !body->hasContactResponse()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  // The fraction runs from 0 at `from` to 1 at `to`.
  result.m_distFraction = ray.m_closestHitFraction;
  return const_cast<btRigidBody*>(body);
}

void ClearNewWheel(btRaycastVehicle& vehicle, int wheel) {
  btWheelInfo& w = vehicle.getWheelInfo(wheel);
  w.m_clippedInvContactDotSuspension = 1;
  w.m_suspensionRelativeVelocity = 0;
  w.m_wheelsSuspensionForce = 0;
  w.m_skidInfo = 1;
  btWheelInfo::RaycastInfo& r = w.m_raycastInfo;
  r.m_contactNormalWS.setValue(0, 1, 0);
  r.m_contactPointWS.setZero();
  r.m_suspensionLength = w.getSuspensionRestLength();
  r.m_hardPointWS.setZero();
  r.m_wheelDirectionWS.setValue(0, -1, 0);
  r.m_wheelAxleWS.setValue(-1, 0, 0);
  r.m_isInContact = false;
  r.m_groundObject = nullptr;
  w.m_worldTransform.setIdentity();
  // Must come last: it places the wheel from the chassis transform and the suspension length set
  // above. False takes the body's own transform, not the interpolated one.
  vehicle.updateWheelTransform(wheel, false);
}

btRaycastVehicle::btVehicleTuning WheelTuning(const Suspension& s, float tyreGrip, float massKg) {
  constexpr float kGravity = 9.81f;
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = s.stiffness;
  tuning.m_suspensionCompression = s.compressionDamping;
  tuning.m_suspensionDamping = s.reboundDamping;
  // Bullet wants centimetres here: a travel of 0.3 becomes 30.
  tuning.m_maxSuspensionTravelCm = s.maxTravel * 100;
  tuning.m_frictionSlip = tyreGrip;
  // For 8000 kg the cap is 8000 * 9.81 * 2 = 156,960 N on each wheel.
  tuning.m_maxSuspensionForce = massKg * kGravity * 2;
  return tuning;
}

}  // namespace vehicle

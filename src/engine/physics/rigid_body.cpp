#include "engine/physics/rigid_body.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_glue.h"
#include "engine/physics/world.h"

namespace engine::physics {

RigidBody::RigidBody(BodyKind kind, Shape shape, float massKg, Vec3 centerOfMass)
    : kind_(kind), shape_(std::move(shape)), mass_(massKg), centerOfMass_(centerOfMass) {
  if (std::string p = shape_.Problem(); !p.empty()) throw std::invalid_argument("rigid body: " + p);
  if (kind_ == BodyKind::Dynamic && !(mass_ > 0)) throw std::invalid_argument("rigid body: a dynamic body needs a positive mass");
  if (kind_ != BodyKind::Static && shape_.kind == ShapeKind::TriangleMesh)
    throw std::invalid_argument("rigid body: a triangle mesh can only be static");
  if (kind_ != BodyKind::Dynamic) mass_ = 0;
}

RigidBody::~RigidBody() { Leave(); }

void RigidBody::SetFriction(float friction) {
  friction_ = friction;
  if (body_) body_->setFriction(friction);
}

void RigidBody::SetSleepAllowed(bool allowed) {
  sleepAllowed_ = allowed;
  if (!body_ || kind_ != BodyKind::Dynamic) return;
  if (allowed) {
    body_->forceActivationState(ACTIVE_TAG);
  } else {
    body_->forceActivationState(DISABLE_DEACTIVATION);
  }
}

void RigidBody::Build() {
  built_ = std::make_unique<BuiltShape>(shape_);
  btCollisionShape* shape = built_->Get();
  if (centerOfMass_ != Vec3::Zero()) {
    shifted_ = std::make_unique<btCompoundShape>();
    shifted_->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(-centerOfMass_)), shape);
    shape = shifted_.get();
  }
  btVector3 inertia(0, 0, 0);
  if (mass_ > 0) shape->calculateLocalInertia(mass_, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, shape, inertia);
  info.m_friction = friction_;
  body_ = std::make_unique<btRigidBody>(info);
  if (kind_ == BodyKind::Kinematic) {
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setActivationState(DISABLE_DEACTIVATION);
  }
  if (kind_ == BodyKind::Dynamic && !sleepAllowed_) body_->setActivationState(DISABLE_DEACTIVATION);
}

void RigidBody::OnEnabled() {
  if (!body_) Build();
  world_ = &WorldOf(Object());
  Quat r = Object().Rotation();
  btTransform t = ToBt(Object().Position() + r * centerOfMass_, r);
  body_->setWorldTransform(t);
  body_->setInterpolationWorldTransform(t);
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->clearForces();
  int group, mask;
  using P = btBroadphaseProxy;
  switch (kind_) {
    case BodyKind::Static:
      group = P::StaticFilter;
      mask = P::DefaultFilter | P::KinematicFilter | P::CharacterFilter;
      break;
    case BodyKind::Kinematic:
      group = P::KinematicFilter;
      mask = P::DefaultFilter | P::SensorTrigger | P::CharacterFilter;
      break;
    default:
      group = P::DefaultFilter;
      mask = P::AllFilter;
      break;
  }
  world_->Native().addRigidBody(body_.get(), group, mask);
  if (kind_ == BodyKind::Dynamic) body_->activate(true);
  World::Member m;
  m.role = kind_ == BodyKind::Static ? World::Role::Static
           : kind_ == BodyKind::Kinematic ? World::Role::Kinematic
                                          : World::Role::Dynamic;
  m.object = &Object();
  m.native = body_.get();
  m.body = this;
  m.centerOfMass = centerOfMass_;
  id_ = world_->Join(m);
}

void RigidBody::OnDisabled() { Leave(); }

void RigidBody::Leave() {
  if (!id_ || !world_) return;
  uint64_t id = id_;
  id_ = 0;
  world_->Leave(id);
  // Constraints on this body (a coupling) must go first; their owners remove them when disabled.
  world_->Native().removeRigidBody(body_.get());
}

Vec3 RigidBody::LinearVelocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : Vec3{}; }
Vec3 RigidBody::AngularVelocity() const { return body_ ? FromBt(body_->getAngularVelocity()) : Vec3{}; }

void RigidBody::SetLinearVelocity(Vec3 v) {
  if (!body_) return;
  body_->setLinearVelocity(ToBt(v));
  body_->activate(true);
}

void RigidBody::SetAngularVelocity(Vec3 v) {
  if (!body_) return;
  body_->setAngularVelocity(ToBt(v));
  body_->activate(true);
}

void RigidBody::AddForce(Vec3 worldForce) {
  if (!body_) return;
  body_->applyCentralForce(ToBt(worldForce));
  body_->activate(true);
}

void RigidBody::AddForceAtPosition(Vec3 worldForce, Vec3 worldPoint) {
  if (!body_) return;
  body_->applyForce(ToBt(worldForce), ToBt(worldPoint) - body_->getCenterOfMassPosition());
  body_->activate(true);
}

void RigidBody::Teleport(Vec3 position, Quat rotation) {
  Object().SetPositionAndRotation(position, rotation);
  if (!body_) return;
  btTransform t = ToBt(position + rotation * centerOfMass_, rotation);
  body_->setWorldTransform(t);
  body_->setInterpolationWorldTransform(t);
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->clearForces();
  body_->activate(true);
  if (world_ && id_)
    if (World::Member* m = world_->Find(id_)) {
      m->lastPosition = Object().Position();
      m->lastRotation = Object().Rotation();
    }
}

}  // namespace engine::physics

namespace engine::physics {
std::vector<GameObject*> RigidBody::TriggersInside() const {
  if (!id_ || !world_) return {};
  return world_->Overlaps(id_);
}
}  // namespace engine::physics

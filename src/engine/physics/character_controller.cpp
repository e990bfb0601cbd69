#include "engine/physics/character_controller.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/bullet_glue.h"
#include "engine/physics/world.h"

namespace engine::physics {

CharacterController::CharacterController(float radius, float height, float stepHeight)
    : radius_(radius), height_(height), stepHeight_(stepHeight) {
  if (!(radius > 0) || !(height > 2 * radius) || !(stepHeight >= 0) || !(stepHeight < height))
    throw std::invalid_argument("character controller: needs radius > 0, height > 2 x radius, 0 <= step < height");
}

CharacterController::~CharacterController() { Leave(); }

void CharacterController::SimpleMove(Vec3 velocity) { walk_ = {velocity.x, 0, velocity.z}; }

bool CharacterController::IsGrounded() const { return controller_ && id_ && controller_->onGround(); }

void CharacterController::OnEnabled() {
  Vec3 center{0, height_ * 0.5f, 0};
  if (!ghost_) {
    shape_ = std::make_unique<btCapsuleShape>(radius_, height_ - 2 * radius_);
    ghost_ = std::make_unique<btPairCachingGhostObject>();
    ghost_->setCollisionShape(shape_.get());
    ghost_->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
    controller_ = std::make_unique<btKinematicCharacterController>(ghost_.get(), shape_.get(), stepHeight_,
                                                                   btVector3(0, 1, 0));
  }
  world_ = &WorldOf(Object());
  ghost_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(Object().Position() + center)));
  controller_->setGravity(world_->Native().getGravity());
  controller_->reset(&world_->Native());
  using P = btBroadphaseProxy;
  world_->Native().addCollisionObject(ghost_.get(), P::CharacterFilter,
                                      P::StaticFilter | P::DefaultFilter | P::KinematicFilter | P::SensorTrigger);
  world_->Native().addAction(controller_.get());
  World::Member m;
  m.role = World::Role::Character;
  m.object = &Object();
  m.native = ghost_.get();
  m.character = this;
  m.centerOfMass = center;
  id_ = world_->Join(m);
}

void CharacterController::OnFixedStep() {
  if (!id_) return;
  World::Member* m = world_->Find(id_);
  if (m && Distance(Object().Position(), m->lastPosition) > 1e-4f) {
    controller_->warp(ToBt(Object().Position() + m->centerOfMass));
    m->lastPosition = Object().Position();
  }
  double step = Engine::Current().Time().fixedStep;
  // A walk direction (a displacement per step) keeps gravity working while standing still.
  controller_->setWalkDirection(ToBt(walk_ * float(step)));
}

void CharacterController::OnDisabled() { Leave(); }

void CharacterController::Leave() {
  if (!id_ || !world_) return;
  uint64_t id = id_;
  id_ = 0;
  world_->Leave(id);
  world_->Native().removeAction(controller_.get());
  world_->Native().removeCollisionObject(ghost_.get());
}

}  // namespace engine::physics

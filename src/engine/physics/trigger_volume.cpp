#include "engine/physics/trigger_volume.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_glue.h"
#include "engine/physics/world.h"

namespace engine::physics {

TriggerVolume::TriggerVolume(Shape shape) : shape_(std::move(shape)) {
  if (std::string p = shape_.Problem(); !p.empty()) throw std::invalid_argument("trigger volume: " + p);
  if (shape_.kind == ShapeKind::TriangleMesh)
    throw std::invalid_argument("trigger volume: a triangle mesh cannot be a trigger volume");
}

TriggerVolume::~TriggerVolume() { Leave(); }

void TriggerVolume::OnEnabled() {
  if (!ghost_) {
    built_ = std::make_unique<BuiltShape>(shape_);
    ghost_ = std::make_unique<btCollisionObject>();
    ghost_->setCollisionShape(built_->Get());
    ghost_->setCollisionFlags(ghost_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                              btCollisionObject::CF_STATIC_OBJECT);
  }
  // Asleep: the world refreshes its bounds only when it is moved. Bodies
  // that are awake still meet it in every step.
  ghost_->forceActivationState(ISLAND_SLEEPING);
  world_ = &WorldOf(Object());
  ghost_->setWorldTransform(ToBt(Object().Position(), Object().Rotation()));
  using P = btBroadphaseProxy;
  world_->Native().addCollisionObject(ghost_.get(), P::SensorTrigger,
                                      P::DefaultFilter | P::KinematicFilter | P::CharacterFilter);
  World::Member m;
  m.role = World::Role::Trigger;
  m.object = &Object();
  m.native = ghost_.get();
  id_ = world_->Join(m);
}

void TriggerVolume::OnDisabled() { Leave(); }

void TriggerVolume::Leave() {
  if (!id_ || !world_) return;
  uint64_t id = id_;
  id_ = 0;
  world_->Leave(id);
  world_->Native().removeCollisionObject(ghost_.get());
}

std::vector<GameObject*> TriggerVolume::Inside() const {
  if (!id_ || !world_) return {};
  return world_->Overlaps(id_);
}

}  // namespace engine::physics

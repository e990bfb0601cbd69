#include "engine/physics/world.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_glue.h"

namespace engine::physics {

namespace {
constexpr float kMoved = 1e-4f;
constexpr float kTouching = 0.005f;  // a contact point this close counts as touching

bool Moved(Vec3 a, Vec3 b, Quat qa, Quat qb) {
  return Distance(a, b) > kMoved || std::abs(qa.x - qb.x) + std::abs(qa.y - qb.y) + std::abs(qa.z - qb.z) +
                                            std::abs(qa.w - qb.w) >
                                        kMoved;
}

btTransform BodyTransform(const World::Member& m) {
  Quat r = m.object->Rotation();
  return ToBt(m.object->Position() + r * m.centerOfMass, r);
}

// The solid bodies along a ray, nearest first, skipping triggers and one object.
struct SolidRay : btCollisionWorld::ClosestRayResultCallback {
  SolidRay(const btVector3& from, const btVector3& to, const GameObject* skip)
      : ClosestRayResultCallback(from, to), skip_(skip) {
    // The approximate convex cast misses flat tops of large boxes by decimetres.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (co->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
    if (skip_) {
      auto* m = static_cast<const World::Member*>(co->getUserPointer());
      if (m && m->object && (m->object == skip_ || m->object->IsChildOf(*skip_))) return false;
    }
    return ClosestRayResultCallback::needsCollision(proxy);
  }
  const GameObject* skip_;
};

}  // namespace

struct World::Native_ {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btGhostPairCallback ghostPairs;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  Native_() {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Only bodies that are awake get their bounds refreshed each step; a
    // static body that is moved by hand is refreshed where it is moved.
    world.setForceUpdateAllAabbs(false);
  }
};

World::World() : native_(std::make_unique<Native_>()) {}

World::~World() {
  // Components normally leave before the scene drops its services; whatever
  // is left is only detached here, without notifications.
  for (auto& [id, m] : members_) native_->world.removeCollisionObject(m.native);
  members_.clear();
}

btDiscreteDynamicsWorld& World::Native() { return native_->world; }

Vec3 World::Gravity() const { return FromBt(native_->world.getGravity()); }
void World::SetGravity(Vec3 gravity) { native_->world.setGravity(ToBt(gravity)); }

uint64_t World::Join(Member member) {
  member.id = nextId_++;
  auto [it, inserted] = members_.emplace(member.id, member);
  Member& m = it->second;
  m.native->setUserPointer(&m);
  m.lastPosition = m.object->Position();
  m.lastRotation = m.object->Rotation();
  m.seenVersion = m.object->WorldVersion();
  m.boundsPosition = m.lastPosition;
  m.boundsRotation = m.lastRotation;
  order_.push_back(&m);
  if (m.role == Role::Dynamic || m.role == Role::Character) driven_.push_back(&m);
  return m.id;
}

World::Member* World::Find(uint64_t id) {
  auto it = members_.find(id);
  return it == members_.end() ? nullptr : &it->second;
}

void World::Leave(uint64_t id) {
  auto it = members_.find(id);
  if (it == members_.end()) return;
  std::vector<Event> exits;
  for (auto p = triggerPairs_.begin(); p != triggerPairs_.end();) {
    if (p->first == id || p->second == id) {
      exits.push_back({Note::TriggerExit, *p});
      p = triggerPairs_.erase(p);
    } else {
      ++p;
    }
  }
  for (auto p = contactPairs_.begin(); p != contactPairs_.end();)
    p = (p->first == id || p->second == id) ? contactPairs_.erase(p) : std::next(p);
  Dispatch(exits);
  it = members_.find(id);  // a handler may have changed the table
  if (it == members_.end()) return;
  it->second.native->setUserPointer(nullptr);
  order_.erase(std::remove(order_.begin(), order_.end(), &it->second), order_.end());
  driven_.erase(std::remove(driven_.begin(), driven_.end(), &it->second), driven_.end());
  members_.erase(it);
}

void World::Rescan(const GameObject& object) {
  std::vector<Event> exits;
  for (auto p = triggerPairs_.begin(); p != triggerPairs_.end();) {
    const Member* a = Find(p->first);
    const Member* b = Find(p->second);
    if ((a && a->object == &object) || (b && b->object == &object)) {
      exits.push_back({Note::TriggerExit, *p});
      p = triggerPairs_.erase(p);
    } else {
      ++p;
    }
  }
  Dispatch(exits);
}

std::vector<GameObject*> World::Overlaps(uint64_t id) const {
  std::vector<GameObject*> out;
  for (const Pair& p : triggerPairs_) {
    uint64_t other = p.first == id ? p.second : p.second == id ? p.first : 0;
    if (!other) continue;
    auto it = members_.find(other);
    if (it != members_.end()) out.push_back(it->second.object);
  }
  return out;
}

void World::PushTransforms() {
  for (Member* member : order_) {
    Member& m = *member;
    // Untouched since the last step: nothing to carry over.
    if (m.role != Role::Kinematic && m.object->WorldVersion() == m.seenVersion) continue;
    Vec3 p = m.object->Position();
    Quat r = m.object->Rotation();
    switch (m.role) {
      case Role::Kinematic:
        m.native->setWorldTransform(BodyTransform(m));
        break;
      case Role::Trigger:
        if (Moved(p, m.boundsPosition, r, m.boundsRotation)) {
          m.native->setWorldTransform(BodyTransform(m));
          native_->world.updateSingleAabb(m.native);
          m.boundsPosition = p;
          m.boundsRotation = r;
        }
        m.seenVersion = m.object->WorldVersion();
        break;
      case Role::Static:
      case Role::Dynamic:
        if (Moved(p, m.lastPosition, r, m.lastRotation)) {
          // Someone placed the object: carry the body along.
          btTransform t = BodyTransform(m);
          m.native->setWorldTransform(t);
          m.native->setInterpolationWorldTransform(t);
          m.native->activate(true);
          if (auto* rb = btRigidBody::upcast(m.native); rb && rb->getMotionState())
            rb->getMotionState()->setWorldTransform(t);
          native_->world.updateSingleAabb(m.native);
        }
        if (m.role == Role::Static) {
          m.lastPosition = p;
          m.lastRotation = r;
          m.seenVersion = m.object->WorldVersion();
        }
        break;
      case Role::Character:
        break;  // the character controller warps itself
    }
  }
}

void World::PullTransforms() {
  for (Member* member : driven_) {
    Member& m = *member;
    if (m.role == Role::Dynamic) {
      if (m.native->isActive()) {
        const btTransform& t = m.native->getWorldTransform();
        Quat r = FromBt(t.getRotation());
        m.object->SetPositionAndRotation(FromBt(t.getOrigin()) - r * m.centerOfMass, r);
      }
    } else if (m.role == Role::Character) {
      const btTransform& t = m.native->getWorldTransform();
      m.object->SetPosition(FromBt(t.getOrigin()) - m.centerOfMass);
    }
    if (m.object->WorldVersion() == m.seenVersion) continue;
    m.lastPosition = m.object->Position();
    m.lastRotation = m.object->Rotation();
    m.seenVersion = m.object->WorldVersion();
  }
}

void World::OnFixedStep(double stepSeconds) {
  PushTransforms();
  native_->world.stepSimulation(btScalar(stepSeconds), 0);
  ++steps_;
  PullTransforms();
  Scan();
}

void World::Scan() {
  std::set<Pair> triggers;
  std::set<Pair> contacts;
  btCollisionDispatcher& d = native_->dispatcher;
  for (int i = 0, n = d.getNumManifolds(); i < n; ++i) {
    btPersistentManifold* manifold = d.getManifoldByIndexInternal(i);
    int points = manifold->getNumContacts();
    if (points == 0) continue;
    auto* a = static_cast<Member*>(manifold->getBody0()->getUserPointer());
    auto* b = static_cast<Member*>(manifold->getBody1()->getUserPointer());
    if (!a || !b || a->object == b->object) continue;
    bool touching = false;
    for (int j = 0; j < points && !touching; ++j) touching = manifold->getContactPoint(j).getDistance() < kTouching;
    Pair pair = Ordered(a->id, b->id);
    bool trigger = a->role == Role::Trigger || b->role == Role::Trigger;
    if (trigger) {
      if (touching) triggers.insert(pair);
    } else if (touching || contactPairs_.count(pair)) {
      // A pair stays in contact while its manifold keeps any point.
      contacts.insert(pair);
    }
  }
  std::vector<Event> events;
  for (const Pair& p : triggerPairs_)
    if (!triggers.count(p)) events.push_back({Note::TriggerExit, p});
  for (const Pair& p : triggers)
    if (!triggerPairs_.count(p)) events.push_back({Note::TriggerEnter, p});
  for (const Pair& p : contacts)
    if (!contactPairs_.count(p)) events.push_back({Note::Collision, p});
  triggerPairs_ = std::move(triggers);
  contactPairs_ = std::move(contacts);
  Dispatch(events);
}

namespace {
template <typename F>
void Notify(GameObject& target, F&& hook) {
  std::vector<Component*> comps;
  for (auto& c : target.Components()) comps.push_back(c.get());
  for (Component* c : comps)
    if (c->IsActiveAndEnabled()) Engine::Guarded(c, "Physics notification", [&] { hook(*c); });
}
}  // namespace

void World::Dispatch(const std::vector<Event>& events) {
  for (const Event& e : events) {
    Member* a = Find(e.pair.first);
    Member* b = Find(e.pair.second);
    if (!a || !b) continue;  // gone while an earlier handler ran
    GameObject* oa = a->object;
    GameObject* ob = b->object;
    switch (e.note) {
      case Note::TriggerEnter:
        Notify(*oa, [&](Component& c) { c.OnTriggerEntered(*ob); });
        Notify(*ob, [&](Component& c) { c.OnTriggerEntered(*oa); });
        break;
      case Note::TriggerExit:
        Notify(*oa, [&](Component& c) { c.OnTriggerExited(*ob); });
        Notify(*ob, [&](Component& c) { c.OnTriggerExited(*oa); });
        break;
      case Note::Collision:
        Notify(*oa, [&](Component& c) { c.OnCollisionEntered(*ob); });
        Notify(*ob, [&](Component& c) { c.OnCollisionEntered(*oa); });
        break;
    }
  }
}

std::optional<RayHit> World::Raycast(Vec3 from, Vec3 to, const GameObject* ignore) const {
  SolidRay ray(ToBt(from), ToBt(to), ignore);
  native_->world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  if (!ray.hasHit()) return std::nullopt;
  RayHit hit;
  hit.point = FromBt(ray.m_hitPointWorld);
  hit.normal = FromBt(ray.m_hitNormalWorld);
  hit.distance = Distance(from, to) * float(ray.m_closestHitFraction);
  if (auto* m = static_cast<const Member*>(ray.m_collisionObject->getUserPointer())) hit.object = m->object;
  return hit;
}

World& WorldOf(const GameObject& object) {
  Scene* scene = object.GetScene();
  if (!scene) throw std::logic_error("'" + object.Name() + "' is in no scene, so it has no physics world");
  return scene->Service<World>();
}

}  // namespace engine::physics

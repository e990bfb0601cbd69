// The physics world of a scene: a scene service that steps the simulation at
// the engine's fixed step, keeps bodies and their objects in step, and tells
// components about trigger overlaps and new contacts.
//
//   auto& world = scene.Service<engine::physics::World>();
//
// Notifications arrive after the step, on both objects of a pair:
// OnTriggerEntered/OnTriggerExited(other) when a body starts or stops
// overlapping a trigger volume (an exit is also reported when either side
// leaves the world: disabled, destroyed, or rescanned after a tag change), and
// OnCollisionEntered(other) once when two bodies start touching, however many
// contact points the pair has.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {
class GameObject;
}

namespace engine::physics {

class RigidBody;
class CharacterController;

struct RayHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  GameObject* object = nullptr;
};

class World final : public SceneService {
 public:
  World();
  ~World() override;

  void OnFixedStep(double stepSeconds) override;

  Vec3 Gravity() const;
  void SetGravity(Vec3 gravity);

  // The nearest solid body along the segment (trigger volumes are not hit).
  std::optional<RayHit> Raycast(Vec3 from, Vec3 to, const GameObject* ignore = nullptr) const;

  // Reports an exit from every trigger volume the object's body overlaps;
  // the next step reports the overlaps again. Used around a tag change:
  // called before it, the exits carry the old tag and the new overlaps the
  // new one.
  void Rescan(const GameObject& object);

  size_t MemberCount() const { return members_.size(); }
  uint64_t Steps() const { return steps_; }

  // Bullet's world, for the vehicle package.
  btDiscreteDynamicsWorld& Native();

  // ---- For the physics components ----
  enum class Role { Static, Dynamic, Kinematic, Trigger, Character };
  struct Member {
    uint64_t id = 0;
    Role role = Role::Static;
    GameObject* object = nullptr;
    btCollisionObject* native = nullptr;
    RigidBody* body = nullptr;                 // Static, Dynamic, Kinematic
    CharacterController* character = nullptr;  // Character
    Vec3 centerOfMass;                         // in the object's frame
    Vec3 lastPosition;                         // where the world last put or saw the object
    Quat lastRotation;
    std::uint32_t seenVersion = 0;  // the object's world version when last looked at
    Vec3 boundsPosition;  // where a trigger's bounds were last worked out
    Quat boundsRotation;
  };
  // Adds the collision object (already configured) to the world.
  uint64_t Join(Member member);
  // Removes it, reporting trigger exits first.
  void Leave(uint64_t id);
  Member* Find(uint64_t id);
  // Objects overlapping a trigger volume, or the trigger volumes a body is in.
  std::vector<GameObject*> Overlaps(uint64_t id) const;

 private:
  struct Native_;
  using Pair = std::pair<uint64_t, uint64_t>;
  enum class Note { TriggerEnter, TriggerExit, Collision };
  struct Event {
    Note note;
    Pair pair;
  };
  void PushTransforms();
  void PullTransforms();
  void Scan();
  void Dispatch(const std::vector<Event>& events);
  static Pair Ordered(uint64_t a, uint64_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

  std::unique_ptr<Native_> native_;
  std::unordered_map<uint64_t, Member> members_;
  std::vector<Member*> order_;   // in joining order; the table's nodes do not move
  std::vector<Member*> driven_;  // those the simulation moves: dynamic bodies and characters
  std::set<Pair> triggerPairs_;
  std::set<Pair> contactPairs_;
  uint64_t nextId_ = 1;
  uint64_t steps_ = 0;
};

// The object's scene's world (created on first use).
World& WorldOf(const GameObject& object);

}  // namespace engine::physics

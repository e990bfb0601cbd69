// A rigid body on a scene object. Static bodies never move, kinematic bodies
// follow their object (the game moves them), dynamic bodies are moved by the
// simulation and move their object. The body joins the scene's physics world
// when the component is enabled and leaves it when disabled or destroyed.
// The body's tag is its object's tag.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/shape.h"

class btRigidBody;
class btCompoundShape;

namespace engine::physics {

class World;
class BuiltShape;

enum class BodyKind { Static, Dynamic, Kinematic };

class RigidBody : public Component {
 public:
  // Throws std::invalid_argument for a shape that cannot be built, a dynamic
  // body without a positive mass, or a triangle mesh on a moving body.
  // `centerOfMass` is where the mass centre sits in the object's frame.
  RigidBody(BodyKind kind, Shape shape, float massKg = 0, Vec3 centerOfMass = {});
  ~RigidBody() override;

  BodyKind Kind() const { return kind_; }
  float Mass() const { return mass_; }
  const Shape& GetShape() const { return shape_; }

  Vec3 CenterOfMass() const { return centerOfMass_; }
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  // A driving surface: vehicles ride on it and do not count touching it as a hit.
  bool Ground() const { return ground_; }
  void SetGround(bool ground) { ground_ = ground; }
  // Whether a resting dynamic body may sleep (it wakes when touched or moved).
  void SetSleepAllowed(bool allowed);

  Vec3 LinearVelocity() const;
  void SetLinearVelocity(Vec3 v);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 v);
  void AddForce(Vec3 worldForce);
  void AddForceAtPosition(Vec3 worldForce, Vec3 worldPoint);
  // Places the object and its body at once, at rest.
  void Teleport(Vec3 position, Quat rotation);

  bool InWorld() const { return id_ != 0; }
  // The objects of the trigger volumes this body is inside now.
  std::vector<GameObject*> TriggersInside() const;
  World* GetWorld() const { return world_; }
  // Bullet's body (null until the component is first enabled), for the vehicle package.
  btRigidBody* Native() const { return body_.get(); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Build();
  void Leave();

  BodyKind kind_;
  Shape shape_;
  float mass_;
  Vec3 centerOfMass_;
  float friction_ = 0.8f;
  bool ground_ = false;
  bool sleepAllowed_ = true;
  std::unique_ptr<BuiltShape> built_;
  std::unique_ptr<btCompoundShape> shifted_;
  std::unique_ptr<btRigidBody> body_;
  World* world_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace engine::physics

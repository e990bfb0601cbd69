// A walking body: an upright capsule that slides along walls, climbs small
// steps and falls under gravity. The object's origin is at the feet.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

class btPairCachingGhostObject;
class btCapsuleShape;
class btKinematicCharacterController;

namespace engine::physics {

class World;

class CharacterController : public Component {
 public:
  // Throws std::invalid_argument unless radius > 0, height > 2 × radius and 0 <= stepHeight < height.
  CharacterController(float radius = 0.4f, float height = 1.8f, float stepHeight = 0.35f);
  ~CharacterController() override;

  // Walks at `velocity` (metres per second; the vertical part is ignored) until
  // the next call; gravity and collisions are applied by the world.
  void SimpleMove(Vec3 velocity);
  Vec3 WalkVelocity() const { return walk_; }
  bool IsGrounded() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFixedStep() override;

 private:
  void Leave();
  float radius_, height_, stepHeight_;
  Vec3 walk_;
  std::unique_ptr<btCapsuleShape> shape_;
  std::unique_ptr<btPairCachingGhostObject> ghost_;
  std::unique_ptr<btKinematicCharacterController> controller_;
  World* world_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace engine::physics

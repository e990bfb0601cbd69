// A trigger volume: a shape that bodies pass through. It follows its object
// and reports bodies entering and leaving it (OnTriggerEntered/Exited on the
// components of both objects).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/shape.h"

class btCollisionObject;

namespace engine::physics {

class World;
class BuiltShape;

class TriggerVolume : public Component {
 public:
  // Throws std::invalid_argument for a shape that cannot be built or a triangle mesh.
  explicit TriggerVolume(Shape shape);
  ~TriggerVolume() override;

  const Shape& GetShape() const { return shape_; }
  // The objects whose bodies are inside now.
  std::vector<GameObject*> Inside() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Leave();
  Shape shape_;
  std::unique_ptr<BuiltShape> built_;
  std::unique_ptr<btCollisionObject> ghost_;
  World* world_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace engine::physics

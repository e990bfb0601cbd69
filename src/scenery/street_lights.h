// The towns' street lamps: while they are lit their heads glow (drawn
// unlit, bright) and a pool of light lies on the street under each. The
// world has no time of day, so they light when the player's truck has its
// headlights on: a driver who wants headlights sees the streets lit too.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"

namespace scenery {

class StreetLights : public engine::Component {
 public:
  // A lamp: its head (whose colour now is the unlit one) and its pool of light.
  void Add(engine::graphics::MeshRenderer& head, engine::GameObject& pool);
  // Whether the lamps should burn; by default whether the active vehicle's
  // headlights are on.
  std::function<bool()> lit;

  void Apply(bool on);
  bool Lit() const { return on_; }

  void OnEnabled() override;
  void OnLateUpdate() override;

 private:
  struct Lamp {
    engine::graphics::MeshRenderer* head;
    engine::GameObject* pool;
    engine::Color dark;
  };
  bool Wanted() const;
  std::vector<Lamp> lamps_;
  bool on_ = false, applied_ = false;
};

}  // namespace scenery

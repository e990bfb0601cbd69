// Keeps another object shown exactly while this one is active in the
// hierarchy: a 3D set that belongs to an interface panel comes and goes with
// the panel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

class ActiveLink : public Component {
 public:
  explicit ActiveLink(GameObject* linked = nullptr) : target(linked) {}
  GameObject* target = nullptr;

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine

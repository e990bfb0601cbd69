// Varies the roadside: when the scene starts, shows one truck of `trucks` and
// one trailer of `trailerRandom`, each picked with equal chance from the
// shared random generator. The sets are hidden as built.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace scenery {

class EnviromentRandom : public engine::Component {
 public:
  std::vector<engine::GameObject*> trucks;
  std::vector<engine::GameObject*> trailerRandom;

  void OnStarted() override;
};

}  // namespace scenery

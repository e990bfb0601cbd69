// Templates: named builders of object trees. A copy is built fresh each time,
// so copies are independent of each other.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/game_object.h"

namespace engine {

class Templates {
 public:
  // The builder fills the given, freshly created root object.
  using Builder = std::function<void(GameObject& root)>;

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }

  // Builds a copy under `parent` (nullptr: a root of the active scene) at a
  // world position and rotation. Throws std::out_of_range for an unknown name.
  GameObject& Instantiate(const std::string& name, GameObject* parent, Vec3 position,
                          Quat rotation = Quat::Identity()) const;

 private:
  std::map<std::string, Builder> builders_;
};

}  // namespace engine

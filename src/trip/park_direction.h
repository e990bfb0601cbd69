// A parking bay's direction trigger: where the truck must stand.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/mesh_renderer.h"

namespace trip {

class ParkDirection : public engine::Component {
 public:
  // The outline of where the truck stands: white, green while it is there.
  std::vector<engine::graphics::MeshRenderer*> painted;

  void OnTriggerEntered(engine::GameObject& other) override;
  void OnTriggerExited(engine::GameObject& other) override;
};

}  // namespace trip

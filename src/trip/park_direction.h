// A parking bay's direction trigger: where the truck must stand.
#pragma once

#include "engine/core/component.h"

namespace trip {

class ParkDirection : public engine::Component {
 public:
  void OnTriggerEntered(engine::GameObject& other) override;
  void OnTriggerExited(engine::GameObject& other) override;
};

}  // namespace trip

// The attach zone of a pick-up site's base park: the attach button is shown
// while the truck stands in it.
#pragma once

#include "engine/core/component.h"

namespace trip {

class BasePark : public engine::Component {
 public:
  void OnTriggerEntered(engine::GameObject& other) override;
  void OnTriggerExited(engine::GameObject& other) override;
};

}  // namespace trip

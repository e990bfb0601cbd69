// Enter presses the trip's action button that is showing (ATTACH at the
// trailer, DELIVER at the drop-off, SKIP while parking), so a driver on the
// keyboard keeps both hands on the keys.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace trip {

class ActionKey : public engine::Component {
 public:
  // In order: the first one that can be pressed is.
  std::vector<engine::ui::Button*> buttons;

  void OnUpdate() override;
};

}  // namespace trip

// Shows only the guidance that fits the job: when the driving scene starts,
// a `Till` job hides the guidance objects of `Vehicle` jobs and the other
// way round. The job's own objects keep their state.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace scenery {

class NavigationSeting : public engine::Component {
 public:
  std::vector<engine::GameObject*> tills;
  std::vector<engine::GameObject*> vehicles;

  void OnStarted() override;
};

}  // namespace scenery

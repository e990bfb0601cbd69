// The launch scene's behaviour: builds the data pool, waits a second and
// opens the menu scene (built during that second).
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace app {

class FirstScene : public engine::Component {
 public:
  // What the launch does before anything else (builds the data pool).
  static void SetPrepare(std::function<void()> prepare);

  void OnStarted() override;

 private:
  engine::Routine Launch();
};

}  // namespace app

// A labelled stand-in screen with one button that switches scene behind a
// loading panel. Scenes whose real screens are not built yet use it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace app {

class PlaceholderScreen : public engine::Component {
 public:
  engine::GameObject* loadingPanel = nullptr;
  int target = 0;
  double delaySeconds = 1;
  void Go();
};

// Builds a canvas with a title, one button labelled `buttonLabel` going to
// `target`, and a hidden loading panel.
void BuildPlaceholderScene(engine::Scene& scene, const std::string& title, const std::string& buttonLabel,
                           int target, double delaySeconds);

}  // namespace app

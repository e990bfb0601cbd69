// The progress bar of a loading screen or panel: fills over the wait before
// a scene load and completes while the load finishes.
#pragma once

#include "engine/core/component.h"

namespace engine::ui {
class Image;
}

namespace app {

class LoadingProgress : public engine::Component {
 public:
  engine::ui::Image* bar = nullptr;
  double expectedSeconds = 1;  // game time until the load starts

  void OnEnabled() override;
  void OnUpdate() override;

 private:
  double shownAt_ = 0;
};

}  // namespace app

// The engine button's picture: the start picture while the engine runs, the
// stop picture once it is stopped.
#pragma once

#include "engine/core/picture.h"
#include "engine/ui/image.h"

namespace trip {

struct StartStop {
  engine::ui::Image* Image = nullptr;
  const engine::Picture* startSprite = nullptr;
  const engine::Picture* stopSprite = nullptr;

  void Start() {
    if (Image) Image->sprite = startSprite;
  }
  void Stop() {
    if (Image) Image->sprite = stopSprite;
  }
};

}  // namespace trip

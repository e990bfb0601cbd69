// Keeps the minimap camera's picture on the HUD's minimap box: each frame the
// camera's viewport is set to the box's place on the screen, and to nothing
// while the box is hidden (a panel over the HUD, the big map).
#pragma once

#include "engine/core/component.h"
#include "engine/graphics/camera.h"
#include "engine/ui/rect_transform.h"

namespace trip {

class MiniMapInset : public engine::Component {
 public:
  engine::graphics::Camera* camera = nullptr;
  engine::ui::RectTransform* box = nullptr;

  void OnLateUpdate() override;
  void OnDisabled() override;
};

}  // namespace trip

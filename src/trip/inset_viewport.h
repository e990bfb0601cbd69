// Puts an inset camera's picture on an interface box: the viewport becomes
// the box's place on the screen, or nothing while the box is hidden.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/ui/rect_transform.h"

namespace trip {

void FitInsetToBox(engine::graphics::Camera& camera, const engine::ui::RectTransform* box);
void HideInset(engine::graphics::Camera& camera);

}  // namespace trip

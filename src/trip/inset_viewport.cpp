/*
 * Converts a box's canvas rectangle into fractions of the canvas, so the camera's picture follows
 * the box at any canvas size.
 */
#include "trip/inset_viewport.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace trip {

void HideInset(engine::graphics::Camera& camera) {
  camera.viewportX = camera.viewportY = 0;
  camera.viewportWidth = camera.viewportHeight = 0;
}

void FitInsetToBox(engine::graphics::Camera& camera, const engine::ui::RectTransform* box) {
  engine::ui::Canvas* canvas = box ? engine::ui::FindCanvas(box->Object()) : nullptr;
  // The canvas is null whenever the box is, so testing it first guards the uses of the box after
  // it.
  if (!canvas || !box->Object().ActiveInHierarchy() || box->CombinedAlpha() <= 0) {
    HideInset(camera);
    return;
  }
  engine::ui::Rect r = box->CanvasRect();
  engine::Vec2 size = canvas->Size();
  // On a canvas 1920 wide, a box at x 1440 and 240 wide gives 0.75 and 0.125.
  camera.viewportX = r.x / size.x;
  camera.viewportY = r.y / size.y;
  camera.viewportWidth = r.width / size.x;
  camera.viewportHeight = r.height / size.y;
}

}  // namespace trip

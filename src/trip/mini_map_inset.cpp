#include "trip/mini_map_inset.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace trip {

namespace {
void Hide(engine::graphics::Camera& camera) {
  camera.viewportX = camera.viewportY = 0;
  camera.viewportWidth = camera.viewportHeight = 0;
}
}  // namespace

void MiniMapInset::OnLateUpdate() {
  if (!camera) return;
  engine::ui::Canvas* canvas = box ? engine::ui::FindCanvas(box->Object()) : nullptr;
  if (!canvas || !box->Object().ActiveInHierarchy() || box->CombinedAlpha() <= 0) {
    Hide(*camera);
    return;
  }
  engine::ui::Rect r = box->CanvasRect();
  engine::Vec2 size = canvas->Size();
  camera->viewportX = r.x / size.x;
  camera->viewportY = r.y / size.y;
  camera->viewportWidth = r.width / size.x;
  camera->viewportHeight = r.height / size.y;
}

void MiniMapInset::OnDisabled() {
  if (camera) Hide(*camera);
}

}  // namespace trip

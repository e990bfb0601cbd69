/*
 * Recomputes the marker's rectangle from the targets' current canvas rectangles on every call and
 * keeps nothing between calls, so Follow can be called at any moment.
 */
#include "tutorial/point_at.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace tutorial {

void PointAt::Follow() {
  if (!target) return;
  auto* self = Object().GetComponent<engine::ui::RectTransform>();
  auto* aim = target->GetComponent<engine::ui::RectTransform>();
  if (!self || !aim) return;
  engine::ui::Rect goal = aim->CanvasRect();
  if (alsoTarget)
    if (auto* other = alsoTarget->GetComponent<engine::ui::RectTransform>()) {
      engine::ui::Rect o = other->CanvasRect();
      // Spans the gap between the two as well: x ranges 0 to 100 and 300 to 400 give x 0, width
      // 400.
      float x0 = std::min(goal.x, o.x), y0 = std::min(goal.y, o.y);
      float x1 = std::max(goal.x + goal.width, o.x + o.width), y1 = std::max(goal.y + goal.height, o.y + o.height);
      goal = {x0, y0, x1 - x0, y1 - y0};
    }
  // The size grows by two margins since the origin moves back by one: x 100, width 50, margin 10
  // become x 90, width 70.
  self->PlaceOnCanvas({goal.x - margin, goal.y - margin, goal.width + 2 * margin, goal.height + 2 * margin});
}

}  // namespace tutorial

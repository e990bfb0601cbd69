/*
 * Walks an object tree depth first and centres the pivot of each rectangle whose two anchors
 * coincide.
 */
#include "menu/menu_style.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace menu {

void CentrePivots(engine::GameObject& root) {
  // Anchors that differ on an axis, such as 0 and 1, stretch the box with its parent: its pivot
  // stays, but its children are still visited.
  if (auto* rect = root.GetComponent<engine::ui::RectTransform>();
      rect && rect->anchorMin.x == rect->anchorMax.x && rect->anchorMin.y == rect->anchorMax.y)
    rect->pivot = {0.5f, 0.5f};
  for (auto& child : root.Children()) CentrePivots(*child);
}

}  // namespace menu

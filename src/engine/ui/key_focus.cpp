/*
 * Lists the widgets the keyboard may focus and picks among them by direction or distance.
 * FocusStops fits the canvases, then walks them from the topmost down, and Collect adds each field
 * or button that a hit test can reach. The two pickers work on the resulting list alone and return
 * indexes into it, so an index holds only for the list it came from.
 */
#include "engine/ui/key_focus.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// Whether a press somewhere on the widget, at its centre or one of four inner
// points, would reach it: not every one covered by another widget or off the window.
bool Reachable(Engine& engine, const Component& widget, const Rect& r, int width, int height) {
  const Vec2 points[] = {r.Center(),
                         {r.x + r.width * 0.25f, r.y + r.height * 0.25f},
                         {r.x + r.width * 0.75f, r.y + r.height * 0.25f},
                         {r.x + r.width * 0.25f, r.y + r.height * 0.75f},
                         {r.x + r.width * 0.75f, r.y + r.height * 0.75f}};
  for (Vec2 p : points) {
    if (p.x < 0 || p.y < 0 || p.x >= float(width) || p.y >= float(height)) continue;
    // Compares with the widget itself, so a hit on anything drawn over it does not count.
    if (HitTest(engine, p, width, height).interactable == &widget) return true;
  }
  return false;
}

void Collect(Engine& engine, Canvas& canvas, GameObject& o, int width, int height, bool tabOnly,
             std::vector<FocusStop>& out) {
  if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
  // Passed down the recursion, so one marker covers its whole subtree.
  tabOnly = tabOnly || o.GetComponent<TabOnlyFocus>() != nullptr;
  if (auto* rt = o.GetComponent<RectTransform>(); rt && WidgetShown(o)) {
    Rect r = rt->WindowRect();
    auto* field = o.GetComponent<InputField>();
    auto* button = o.GetComponent<Button>();
    // The focused field stays in the list even when covered, so the focus still has a stop to move
    // on from.
    if (field && field->Editable() && (field->Focused() || Reachable(engine, *field, r, width, height)))
      out.push_back({nullptr, field, r.Center(), &canvas, tabOnly});
    else if (button && button->Pressable() && Reachable(engine, *button, r, width, height))
      out.push_back({button, nullptr, r.Center(), &canvas, tabOnly});
  }
  for (auto& child : o.Children()) Collect(engine, canvas, *child, width, height, tabOnly, out);
}

}  // namespace

std::vector<FocusStop> FocusStops(Engine& engine, int windowWidth, int windowHeight) {
  std::vector<Canvas*> canvases = ShownCanvases(engine);
  for (Canvas* c : canvases) c->FitTo(windowWidth, windowHeight);
  std::vector<FocusStop> stops;
  // Ends at the first canvas that yields a stop; the canvases below it are not searched.
  for (auto it = canvases.rbegin(); it != canvases.rend() && stops.empty(); ++it)
    for (auto& child : (*it)->Object().Children()) Collect(engine, **it, *child, windowWidth, windowHeight, false, stops);
  return stops;
}

size_t StopInDirection(const std::vector<FocusStop>& stops, size_t from, FocusDirection direction) {
  // Also covers an empty list, and the stops.size() that NearestStop returns for no match.
  if (from >= stops.size()) return from;
  Vec2 axis = direction == FocusDirection::Left    ? Vec2{-1, 0}
              : direction == FocusDirection::Right ? Vec2{1, 0}
              : direction == FocusDirection::Up    ? Vec2{0, -1}
                                                   : Vec2{0, 1};
  size_t best = from;
  float bestScore = 0;
  for (size_t i = 0; i < stops.size(); ++i) {
    if (i == from) continue;
    float dx = stops[i].centre.x - stops[from].centre.x, dy = stops[i].centre.y - stops[from].centre.y;
    float along = dx * axis.x + dy * axis.y;
    // The distance off the axis, whichever side it is on. Going right from (0, 0), a stop at (100,
    // 0) scores 100 and one at (60, 40) scores 60 + 2 * 40 = 140, so the farther but straight one
    // wins.
    float across = std::abs(dx * axis.y - dy * axis.x);
    if (along < 1) continue;  // not that way
    // Something off to the side counts as farther away than something straight ahead.
    float score = along + 2 * across;
    // While best is still `from`, nothing has been found and bestScore means nothing yet. On a tie
    // the earlier stop stays.
    if (best == from || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

size_t NearestStop(const std::vector<FocusStop>& stops, Vec2 point, bool skipTabOnly) {
  size_t best = stops.size();
  float bestDistance = 0;
  for (size_t i = 0; i < stops.size(); ++i) {
    if (skipTabOnly && stops[i].tabOnly) continue;
    float dx = stops[i].centre.x - point.x, dy = stops[i].centre.y - point.y;
    // The squared distance orders the stops just as the distance would, without a square root.
    float d = dx * dx + dy * dy;
    // best equal to stops.size() marks that no stop has been taken yet, and is what the caller
    // gets if all are skipped.
    if (best == stops.size() || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace engine::ui

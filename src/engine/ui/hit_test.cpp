/*
 * Finds what a window point lands on. The shown canvases are gathered in draw order, fitted to the
 * window and searched from the top one down for the last-drawn image under the point. That widget
 * is then traced upward to the component that handles input, so a press on a picture inside a
 * button still reaches the button.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace engine::ui {
namespace {

void CollectCanvases(GameObject& o, std::vector<Canvas*>& out) {
  if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
  if (auto* c = o.GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) {
    out.push_back(c);
    return;  // a canvas inside a canvas is drawn as part of it
  }
  for (auto& child : o.Children()) CollectCanvases(*child, out);
}

// The nearest ancestor wins, and the climb ends at the canvas. Whether the widget accepts input
// now is not checked here; that is left to the caller.
Component* InteractableOf(GameObject& o) {
  for (GameObject* p = &o; p; p = p->Parent()) {
    if (auto* b = p->GetComponent<Button>()) return b;
    if (auto* f = p->GetComponent<InputField>()) return f;
    if (auto* s = p->GetComponent<Slider>()) return s;
    for (auto& c : p->Components())
      if (dynamic_cast<PointerTarget*>(c.get())) return c.get();
    if (p->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// The last widget in draw order under the point; children draw after their parent.
GameObject* Topmost(GameObject& o, Vec2 p, float parentAlpha) {
  if (!o.ActiveInHierarchy() || o.IsDestroyed()) return nullptr;
  auto* rt = o.GetComponent<RectTransform>();
  float alpha = parentAlpha * (rt ? rt->alpha.Get() : 1.0f);
  if (alpha <= 0.001f) return nullptr;
  // Children are tried before the parent's own rectangle, so one that sticks out of its parent can
  // still be hit.
  for (auto it = o.Children().rbegin(); it != o.Children().rend(); ++it)
    if (GameObject* hit = Topmost(**it, p, alpha)) return hit;
  auto* image = o.GetComponent<Image>();
  if (rt && image && image->IsActiveAndEnabled() && image->raycastTarget && rt->CanvasRect().Contains(p)) return &o;
  return nullptr;
}

}  // namespace

std::vector<Canvas*> ShownCanvases(Engine& engine) {
  std::vector<GameObject*> roots;
  engine.Scenes().Roots(roots);
  std::vector<Canvas*> canvases;
  for (GameObject* r : roots) CollectCanvases(*r, canvases);
  // Stable, so canvases of equal order keep their scene order and the later one is hit first.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

void FitCanvases(Engine& engine, int windowWidth, int windowHeight) {
  Canvas::SetWindowSize(windowWidth, windowHeight);
  for (Canvas* c : ShownCanvases(engine)) c->FitTo(windowWidth, windowHeight);
}

Hit HitTest(Engine& engine, Vec2 windowPoint, int windowWidth, int windowHeight) {
  std::vector<Canvas*> canvases = ShownCanvases(engine);
  // Must come before WindowToCanvas, which divides by the scale set here.
  for (Canvas* c : canvases) c->FitTo(windowWidth, windowHeight);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas& canvas = **it;
    Vec2 p = canvas.WindowToCanvas(windowPoint);
    GameObject& root = canvas.Object();
    for (auto c = root.Children().rbegin(); c != root.Children().rend(); ++c) {
      // A plain image blocks what lies beneath it: the target is set while the interactable is
      // null.
      if (GameObject* target = Topmost(**c, p, 1.0f)) return {target, InteractableOf(*target), p, &canvas};
    }
  }
  return {};
}

bool WidgetShown(const GameObject& o) {
  if (!o.ActiveInHierarchy() || o.IsDestroyed()) return false;
  auto* rt = o.GetComponent<RectTransform>();
  return !rt || rt->CombinedAlpha() > 0.001f;
}

}  // namespace engine::ui

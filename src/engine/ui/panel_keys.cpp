#include "engine/ui/panel_keys.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// The last panel in drawing order under `o` with a pressable button for the key.
Button* LastPressable(GameObject& o, PanelKey key) {
  if (!o.ActiveInHierarchy() || o.IsDestroyed()) return nullptr;
  for (auto it = o.Children().rbegin(); it != o.Children().rend(); ++it)
    if (Button* b = LastPressable(**it, key)) return b;
  auto* keys = o.GetComponent<PanelKeys>();
  if (!keys || !keys->IsActiveAndEnabled() || !WidgetShown(o)) return nullptr;
  Button* b = key == PanelKey::Back ? keys->back : keys->confirm;
  // The button must still be one of this panel's own (not destroyed) and shown.
  if (!b) return nullptr;
  std::vector<Button*> own;
  o.GetComponentsInChildren(own, true);
  for (Button* candidate : own)
    if (candidate == b && b->Pressable() && WidgetShown(b->Object())) return b;
  return nullptr;
}

}  // namespace

PanelKeys& KeysOf(GameObject& panel) {
  if (auto* k = panel.GetComponent<PanelKeys>()) return *k;
  return panel.AddComponent<PanelKeys>();
}

Button* PressPanelKey(Engine& engine, PanelKey key) {
  std::vector<Canvas*> canvases = ShownCanvases(engine);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Button* b = LastPressable((*it)->Object(), key)) {
      b->Press();
      return b;
    }
  return nullptr;
}

}  // namespace engine::ui

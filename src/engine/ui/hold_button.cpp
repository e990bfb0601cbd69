/*
 * Keeps the set of pointers now on the button and reduces it to one held state: pressing,
 * releasing, sliding off and disabling all edit the set, then go through Show, which acts on a
 * change of state alone.
 */
#include "engine/ui/hold_button.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void HoldButton::Show(bool held) {
  if (held == shownHeld_) return;
  shownHeld_ = held;
  if (auto* image = Object().GetComponent<Image>()) {
    if (held) {
      // Saved at each press, so release restores whatever colour the image had just before it.
      normal_ = image->color;
      image->color = Color{normal_.r * 0.55f, normal_.g * 0.55f, normal_.b * 0.55f + 0.15f, normal_.a};
    } else {
      image->color = normal_;
    }
  }
  onHeld.Invoke(this, held);
}

void HoldButton::PointerDown(long long pointer, Vec2) {
  pointers_.insert(pointer);
  lastPointer_ = pointer;
  Show(true);
}

void HoldButton::PointerDrag(long long pointer, Vec2 canvasPoint) {
  auto* rt = Object().GetComponent<RectTransform>();
  // A pointer that slides back on is not added again; it has to press anew.
  if (rt && !rt->CanvasRect().Contains(canvasPoint)) PointerUp(pointer);  // slid off
}

void HoldButton::PointerUp(long long pointer) {
  pointers_.erase(pointer);
  if (pointers_.empty()) Show(false);
}

void HoldButton::OnDisabled() {
  pointers_.clear();
  Show(false);
}

void HoldButton::Describe(nlohmann::json& out) const {
  out["held"] = Held();
  out["interactable"] = TakesPointer();
}

}  // namespace engine::ui

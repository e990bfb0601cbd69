/*
 * Decides whether a press goes through and which state a button shows, with Pressable() as the
 * gate for both.
 */
#include "engine/ui/button.h"

#include <nlohmann/json.hpp>

namespace engine::ui {

Color ButtonTints::For(ButtonState s) const {
  switch (s) {
    case ButtonState::Normal: return normal;
    case ButtonState::Hover: return hover;
    case ButtonState::Pressed: return pressed;
    case ButtonState::Disabled: return disabled;
  }
  return normal;
}

bool Button::Press() {
  if (!Pressable()) return false;
  onClick.Invoke(this);
  return true;
}

ButtonState Button::State() const {
  if (!Pressable()) return ButtonState::Disabled;
  // A button held with the pointer moved off it is not Pressed, matching the rule that a click
  // needs its release over the button.
  if (held_ && hovered_) return ButtonState::Pressed;
  if (hovered_ || keyFocused_) return ButtonState::Hover;
  return ButtonState::Normal;
}

void Button::Describe(nlohmann::json& out) const {
  out["interactable"] = Pressable();
  if (keyFocused_) out["keyFocus"] = true;
}

}  // namespace engine::ui

#include "engine/ui/button.h"

#include <nlohmann/json.hpp>

namespace engine::ui {

bool Button::Press() {
  if (!Pressable()) return false;
  onClick.Invoke(this);
  return true;
}

void Button::Describe(nlohmann::json& out) const { out["interactable"] = Pressable(); }

}  // namespace engine::ui

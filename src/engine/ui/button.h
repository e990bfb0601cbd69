// A pressable widget. A press reaches the click handlers only while the
// button is enabled, interactable and shown.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine::ui {

class Button : public Component {
 public:
  Event<> onClick;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Can a pointer press it now?
  bool Pressable() const { return interactable_ && IsActiveAndEnabled(); }
  // Presses it as a pointer would; false (nothing happens) when not pressable.
  bool Press();

  void Describe(nlohmann::json& out) const override;

 private:
  bool interactable_ = true;
};

}  // namespace engine::ui

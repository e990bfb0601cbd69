// A one-line text entry.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine::ui {

class Text;

class InputField : public Component {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Text* textComponent = nullptr;  // shows the typed text
  Text* placeholder = nullptr;    // shown while empty
  size_t characterLimit = 0;      // 0: no limit (counted in characters, not bytes)

  const std::string& Value() const { return text_; }
  // Sets the text (cut to the limit) and tells the listeners.
  void SetValue(const std::string& text);
  // Replaces the text as typed by a player: change handlers, then end of edit.
  bool Type(const std::string& text);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }

  void Describe(nlohmann::json& out) const override;

 private:
  void Refresh();
  std::string text_;
  bool interactable_ = true;
};

}  // namespace engine::ui

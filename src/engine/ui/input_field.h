// A one-line text entry. A pointer press focuses it; typed text goes in at
// the end, Backspace removes the last character, Enter or a press elsewhere
// ends the edit.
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
  bool Editable() const { return interactable_ && IsActiveAndEnabled(); }

  // Editing through the keyboard, while focused.
  bool Focused() const { return focused_; }
  bool Focus();
  // Ends the edit (tells the end-of-edit listeners) if focused.
  void Unfocus();
  // Appends typed UTF-8 text, as far as the limit allows.
  void Insert(const std::string& typed);
  void Backspace();

  void OnDisabled() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void Refresh();
  std::string text_;
  bool interactable_ = true;
  bool focused_ = false;
};

}  // namespace engine::ui

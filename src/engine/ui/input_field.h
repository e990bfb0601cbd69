// A one-line text entry. A pointer press focuses it; typed text goes in at
// the blinking cursor, which the arrow keys, Home and End move; Backspace and
// Delete remove the character before and after it; Enter or a press
// elsewhere ends the edit. A full field shows its text in the full colour.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/watched.h"

namespace engine::ui {

class Text;

class InputField : public Component {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Text* textComponent = nullptr;  // shows the typed text
  Text* placeholder = nullptr;    // shown while empty
  size_t characterLimit = 0;      // 0: no limit (counted in characters, not bytes)
  // Which typed characters (Unicode code points) the field takes; empty: every printable one.
  std::function<bool(char32_t)> accepts;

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
  void Delete();
  enum class Move { Left, Right, Home, End };
  void MoveCursor(Move move);
  // The cursor as a byte offset into Value(), always on a character boundary.
  size_t Cursor() const { return cursor_; }
  bool Full() const;

  void OnUpdate() override;

  void OnDisabled() override;
  void OnEnabled() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void Refresh();
  std::string text_;
  size_t cursor_ = 0;
  bool interactable_ = true;
  Watched<bool> focused_ = false;  // drawn tinted while focused
  bool caretShown_ = false;
  bool staleText_ = false;
  double focusedAt_ = 0;
  Color normalColor_{};
  bool colorKept_ = false;
};

}  // namespace engine::ui

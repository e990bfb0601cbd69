#include "engine/ui/input_field.h"

#include <nlohmann/json.hpp>

#include "engine/ui/text.h"

namespace engine::ui {
namespace {
// Cuts UTF-8 text after `limit` characters.
std::string CutToCharacters(const std::string& s, size_t limit) {
  if (limit == 0) return s;
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (count == limit) return s.substr(0, i);
      ++count;
    }
  }
  return s;
}
}  // namespace

void InputField::SetValue(const std::string& text) {
  std::string cut = CutToCharacters(text, characterLimit);
  if (cut == text_) return;
  text_ = std::move(cut);
  Refresh();
  onValueChanged.Invoke(this, text_);
}

bool InputField::Type(const std::string& text) {
  if (!Editable()) return false;
  SetValue(text);
  onEndEdit.Invoke(this, text_);
  return true;
}

bool InputField::Focus() {
  if (!Editable()) return false;
  focused_ = true;
  return true;
}

void InputField::Unfocus() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(this, text_);
}

void InputField::Insert(const std::string& typed) {
  if (!focused_ || !Editable()) return;
  // Control characters (a pasted tab or newline) have no place in one line.
  std::string clean;
  for (char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
  if (!clean.empty()) SetValue(text_ + clean);
}

void InputField::Backspace() {
  if (!focused_ || !Editable() || text_.empty()) return;
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  SetValue(text_.substr(0, cut));
}

void InputField::OnDisabled() { Unfocus(); }

void InputField::Refresh() {
  if (textComponent) textComponent->SetValue(text_);
  if (placeholder) placeholder->Object().SetActive(text_.empty());
}

void InputField::Describe(nlohmann::json& out) const {
  out["text"] = text_;
  out["interactable"] = Editable();
  if (focused_) out["focused"] = true;
}

}  // namespace engine::ui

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
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  SetValue(text);
  onEndEdit.Invoke(this, text_);
  return true;
}

void InputField::Refresh() {
  if (textComponent) textComponent->SetValue(text_);
  if (placeholder) placeholder->Object().SetActive(text_.empty());
}

void InputField::Describe(nlohmann::json& out) const {
  out["text"] = text_;
  out["interactable"] = interactable_ && IsActiveAndEnabled();
}

}  // namespace engine::ui

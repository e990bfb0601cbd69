/*
 * Edits one line of UTF-8 text through a cursor kept as a byte offset. Insert, Backspace and
 * Delete build the whole new string and hand it to SetValue, which cuts it to the limit, puts the
 * cursor at the end, redraws and tells the listeners; the caller then sets its own cursor and
 * redraws again. Refresh copies the state into the text and placeholder widgets, so a change to
 * text, cursor or focus shows once it has run.
 */
#include "engine/ui/input_field.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

// In UTF-8 every byte after a character's first has the top bits 10, so counting the other bytes
// counts characters.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CountCharacters(const std::string& s) {
  size_t n = 0;
  for (char c : s)
    if (!Continuation(c)) ++n;
  return n;
}

// Cuts UTF-8 text after `limit` characters.
std::string CutToCharacters(const std::string& s, size_t limit) {
  if (limit == 0) return s;
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!Continuation(s[i])) {
      // Stops at the first byte of the character past the limit, so none is split: "aéb" cut to 2
      // keeps 3 bytes.
      if (count == limit) return s.substr(0, i);
      ++count;
    }
  }
  return s;
}

// The code point starting at s[i] and its length in bytes (1 for a stray byte).
char32_t DecodeAt(const std::string& s, size_t i, size_t& length) {
  auto b = static_cast<unsigned char>(s[i]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  // A sequence cut short by the end of the string is read as a single stray byte, which keeps the
  // loop below inside the string.
  if (i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) extra = 0;
  // The mask drops the length bits of the first byte: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9,
  // "é".
  char32_t cp = extra == 0 ? b : char32_t(b & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
  length = size_t(extra) + 1;
  return cp;
}

constexpr double kBlinkSeconds = 0.5;
const Color kFullColor = Color::Rgb(190, 40, 30);

}  // namespace

void InputField::SetValue(const std::string& text) {
  std::string cut = CutToCharacters(text, characterLimit);
  // Setting the same text again tells no one and leaves the cursor where it is.
  if (cut == text_) return;
  text_ = std::move(cut);
  cursor_ = text_.size();
  Refresh();
  onValueChanged.Invoke(this, text_);
}

bool InputField::Type(const std::string& text) {
  if (!Editable()) return false;
  SetValue(text);
  // Runs even when the text did not change, and needs no focus.
  onEndEdit.Invoke(this, text_);
  return true;
}

bool InputField::Full() const { return characterLimit > 0 && CountCharacters(text_) >= characterLimit; }

bool InputField::Focus() {
  if (!Editable()) return false;
  if (!focused_) {
    focused_ = true;
    cursor_ = text_.size();
    focusedAt_ = time::RealTime();
    caretShown_ = true;
    Refresh();
  }
  return true;
}

void InputField::Unfocus() {
  if (!focused_) return;
  focused_ = false;
  caretShown_ = false;
  Refresh();
  onEndEdit.Invoke(this, text_);
}

void InputField::Insert(const std::string& typed) {
  if (!focused_ || !Editable()) return;
  // Control characters (a pasted tab or newline) have no place in one line,
  // nor characters the field does not take.
  std::string clean;
  for (size_t i = 0; i < typed.size();) {
    size_t length = 1;
    char32_t cp = DecodeAt(typed, i, length);
    bool printable = cp >= 0x20 && cp != 0x7F;
    if (printable && (!accepts || accepts(cp))) clean += typed.substr(i, length);
    i += length;
  }
  if (clean.empty()) return;
  if (characterLimit > 0) {
    // The sizes are unsigned, so a text already over a lowered limit must give 0 here instead of
    // wrapping round.
    size_t room = characterLimit > CountCharacters(text_) ? characterLimit - CountCharacters(text_) : 0;
    // CutToCharacters takes 0 as no limit, so a full field is handled apart.
    clean = room == 0 ? std::string() : CutToCharacters(clean, room);
    if (clean.empty()) return;
  }
  size_t at = cursor_;
  std::string next = text_.substr(0, at) + clean + text_.substr(at);
  SetValue(next);
  // A listener called from SetValue may have shortened the text, hence the bound.
  cursor_ = std::min(at + clean.size(), text_.size());
  Refresh();
}

void InputField::Backspace() {
  if (!focused_ || !Editable() || cursor_ == 0) return;
  // Steps back to the character's first byte: in "aé" with the cursor at 3, the cut moves from 2
  // to 1.
  size_t cut = cursor_ - 1;
  while (cut > 0 && Continuation(text_[cut])) --cut;
  std::string next = text_.substr(0, cut) + text_.substr(cursor_);
  SetValue(next);
  cursor_ = cut;
  Refresh();
}

void InputField::Delete() {
  if (!focused_ || !Editable() || cursor_ >= text_.size()) return;
  size_t end = cursor_ + 1;
  while (end < text_.size() && Continuation(text_[end])) ++end;
  size_t at = cursor_;
  SetValue(text_.substr(0, at) + text_.substr(end));
  cursor_ = at;
  Refresh();
}

void InputField::MoveCursor(Move move) {
  if (!focused_) return;
  switch (move) {
    case Move::Home: cursor_ = 0; break;
    case Move::End: cursor_ = text_.size(); break;
    case Move::Left:
      if (cursor_ > 0) {
        --cursor_;
        while (cursor_ > 0 && Continuation(text_[cursor_])) --cursor_;
      }
      break;
    case Move::Right:
      if (cursor_ < text_.size()) {
        ++cursor_;
        while (cursor_ < text_.size() && Continuation(text_[cursor_])) ++cursor_;
      }
      break;
  }
  // The cursor stays lit while it moves.
  focusedAt_ = time::RealTime();
  caretShown_ = true;
  Refresh();
}

void InputField::OnUpdate() {
  if (!focused_) return;
  // Lit for the first half of each one-second cycle: 0.3 s after focusing it shows, at 0.7 s it
  // does not.
  bool lit = std::fmod(time::RealTime() - focusedAt_, 2 * kBlinkSeconds) < kBlinkSeconds;
  if (lit != caretShown_) {
    caretShown_ = lit;
    Refresh();
  }
}

void InputField::OnDisabled() {
  // The text's own object may be going away with this one: the cursor is
  // taken out of the text when the field is shown again.
  if (!focused_) return;
  focused_ = false;
  caretShown_ = false;
  // OnEnabled redraws later on the strength of this flag.
  staleText_ = true;
  onEndEdit.Invoke(this, text_);
}

void InputField::OnEnabled() {
  if (staleText_) Refresh();
  staleText_ = false;
}

void InputField::Refresh() {
  if (cursor_ > text_.size()) cursor_ = text_.size();
  if (textComponent) {
    // Taken on the first refresh, before the full colour can have been applied by this field;
    // later refreshes put this colour back.
    if (!colorKept_) {
      normalColor_ = textComponent->color;
      colorKept_ = true;
    }
    // The cursor is a bar drawn in the text while the field is focused.
    std::string shown = text_;
    // Goes into the copy, so Value() never holds the bar; the clamp above keeps the offset valid
    // for insert.
    if (focused_) shown.insert(cursor_, caretShown_ ? "|" : "");
    textComponent->SetValue(shown);
    textComponent->color = Full() ? kFullColor : normalColor_;
  }
  if (placeholder) placeholder->Object().SetActive(text_.empty() && !focused_);
}

void InputField::Describe(nlohmann::json& out) const {
  out["text"] = text_;
  out["interactable"] = Editable();
  if (focused_) {
    out["focused"] = true;
    out["cursor"] = CountCharacters(text_.substr(0, cursor_));
  }
  if (Full()) out["full"] = true;
}

}  // namespace engine::ui

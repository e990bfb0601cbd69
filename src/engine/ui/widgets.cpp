/*
 * Holds the small `Image` and `Text` methods and the tag stripper behind `Text::Shown`. The label
 * keeps its marked-up source, and the plain form is worked out on each call.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::ui {

void Image::Describe(nlohmann::json& out) const {
  if (fillMethod != FillMethod::None) out["fill"] = fillAmount_;
}

void Text::SetValue(std::string t) {
  // An equal text must not count as a change, or the renderer would see one where nothing differs.
  if (t == text_) return;
  text_ = std::move(t);
  NoteChange();
}

std::string Text::Shown() const { return StripRichText(text_); }

void Text::Describe(nlohmann::json& out) const {
  if (!out.contains("text")) out["text"] = Shown();
}

std::string StripRichText(const std::string& text) {
  // Entries ending in '=' match as prefixes, whatever value follows up to the next '>'.
  static const char* kTags[] = {"b>", "/b>", "color=", "/color>", "size=", "/size>", "i>", "/i>"};
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      bool tag = false;
      for (const char* t : kTags) {
        std::string_view tv(t);
        if (text.compare(i + 1, tv.size(), tv) == 0) {
          size_t close = text.find('>', i + 1);
          // Without a closing '>' the '<' is copied as ordinary text.
          if (close != std::string::npos) {
            i = close + 1;
            tag = true;
          }
          break;
        }
      }
      if (tag) continue;
    }
    out += text[i++];
  }
  return out;
}

}  // namespace engine::ui

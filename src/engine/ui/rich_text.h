// Rich text: <b>...</b>, <color=#RRGGBB>...</color> (or #RRGGBBAA) and
// <size=N>...</size>, nested. A tag that is malformed or unknown is shown as
// written; a closing tag with nothing open is shown as written too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct TextStyle {
  bool bold = false;
  Color color = Color::White();
  float size = 36;
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;  // UTF-8, may hold newlines
  TextStyle style;
  bool operator==(const TextRun&) const = default;
};

// Splits marked-up text into runs of one style each, starting from `base`.
std::vector<TextRun> ParseRichText(const std::string& text, const TextStyle& base);

}  // namespace engine::ui

// A text label. Rich-text tags <b>, <color=#RRGGBB> and <size=N> are allowed.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/watched.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string t) : text_(std::move(t)) {}

  const std::string& Value() const { return text_; }
  void SetValue(std::string t);
  // The text without its rich-text tags, as a player reads it.
  std::string Shown() const;

  Watched<float> fontSize = 36.0f;
  Watched<Color> color = Color::White();
  Watched<TextAlign> align = TextAlign::Center;
  Watched<bool> bold = false;
  Watched<bool> wrap = true;

  void Describe(nlohmann::json& out) const override;

 private:
  std::string text_;
};

// Removes <b>, </b>, <color=...>, </color>, <size=...>, </size> tags.
std::string StripRichText(const std::string& text);

}  // namespace engine::ui

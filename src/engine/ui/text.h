// A text label. Rich-text tags <b>, <color=#RRGGBB> and <size=N> are allowed.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string t) : text_(std::move(t)) {}

  const std::string& Value() const { return text_; }
  void SetValue(std::string t) { text_ = std::move(t); }
  // The text without its rich-text tags, as a player reads it.
  std::string Shown() const;

  float fontSize = 36;
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  bool bold = false;
  bool wrap = true;

  void Describe(nlohmann::json& out) const override;

 private:
  std::string text_;
};

// Removes <b>, </b>, <color=...>, </color>, <size=...>, </size> tags.
std::string StripRichText(const std::string& text);

}  // namespace engine::ui

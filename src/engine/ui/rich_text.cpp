/*
 * Scans the text once from left to right and cuts it wherever a recognised tag changes the style.
 * Plain characters gather in `pending` under the current `style`; a tag flushes them into `runs`
 * before the style changes, so earlier text keeps its old look. Each opening tag saves the
 * previous style on the `open` stack, and its closing tag restores it.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <optional>

namespace engine::ui {
namespace {

std::optional<Color> ParseHexColor(std::string_view v) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
  unsigned value = 0;
  auto [p, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), value, 16);
  if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
  // Six digits get an opaque alpha: #FF8000 becomes 0xFF8000FF, so both lengths unpack as RGBA.
  if (v.size() == 7) value = (value << 8) | 0xFF;
  return Color::Rgb(int((value >> 24) & 0xFF), int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

std::optional<float> ParseSize(std::string_view v) {
  float size = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
  if (ec != std::errc() || p != v.data() + v.size() || size <= 0 || size > 1000) return std::nullopt;
  return size;
}

enum class Tag { Bold, Color, Size };

}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, const TextStyle& base) {
  std::vector<TextRun> runs;
  std::vector<std::pair<Tag, TextStyle>> open;  // each with the style before it
  TextStyle style = base;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    // Joins text that an empty pair split: "a<b></b>c" gives one run, "ac".
    if (!runs.empty() && runs.back().style == style)
      runs.back().text += pending;
    else
      runs.push_back({pending, style});
    pending.clear();
  };
  auto close = [&](Tag tag) {
    // Only the innermost open tag can close, so in "<b><size=20>x</b>" the "</b>" stays as text.
    if (open.empty() || open.back().first != tag) return false;
    flush();
    style = open.back().second;
    open.pop_back();
    return true;
  };
  for (size_t i = 0; i < text.size();) {
    size_t end = text[i] == '<' ? text.find('>', i) : std::string::npos;
    if (end == std::string::npos) {
      pending += text[i++];
      continue;
    }
    std::string_view tag(text.data() + i + 1, end - i - 1);
    bool handled = false;
    if (tag == "b") {
      flush();
      open.push_back({Tag::Bold, style});
      style.bold = true;
      handled = true;
    } else if (tag.substr(0, 6) == "color=") {
      if (auto c = ParseHexColor(tag.substr(6))) {
        flush();
        open.push_back({Tag::Color, style});
        style.color = *c;
        handled = true;
      }
    } else if (tag.substr(0, 5) == "size=") {
      if (auto s = ParseSize(tag.substr(5))) {
        flush();
        open.push_back({Tag::Size, style});
        style.size = *s;
        handled = true;
      }
    } else if (tag == "/b") {
      handled = close(Tag::Bold);
    } else if (tag == "/color") {
      handled = close(Tag::Color);
    } else if (tag == "/size") {
      handled = close(Tag::Size);
    }
    if (handled) {
      i = end + 1;
    } else {
      // Takes just the '<', so a real tag after it is still found: "<<b>x" gives a plain "<" and a
      // bold "x".
      pending += text[i++];
    }
  }
  // Tags left open last to the end of the text.
  flush();
  return runs;
}

}  // namespace engine::ui

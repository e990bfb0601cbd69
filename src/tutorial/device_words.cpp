#include "tutorial/device_words.h"

#include <array>
#include <cctype>

namespace tutorial {
namespace {

struct Word {
  const char* name;
  std::array<const char*, 3> reads;  // keyboard, controller, touch
};

// The driving keys and controller buttons as the game sets them out of the
// box, and the on-screen buttons' labels.
constexpr Word kWords[] = {
    {"gas", {"W", "RT", "GAS"}},
    {"brake", {"S", "LT", "BRAKE"}},
    {"left", {"A", "the left stick to the left", "LEFT"}},
    {"right", {"D", "the left stick to the right", "RIGHT"}},
    {"handbrake", {"Space", "A", "HANDBRAKE"}},
    {"engine", {"I", "START", "START/STOP"}},
    {"gear", {"G", "B", "GEAR"}},
    {"pause", {"Esc", "PAUSE", "PAUSE"}},
    {"camera", {"C", "Y", "CAMERA"}},
    {"leftIndicator", {"Q", "the d-pad left", "LEFT INDICATOR"}},
    {"rightIndicator", {"E", "the d-pad right", "RIGHT INDICATOR"}},
    {"hazard", {"X", "the d-pad down", "HAZARD"}},
    {"horn", {"H", "X", "HORN"}},
    {"attach", {"Return", "RB", "ATTACH"}},
    {"deliver", {"Return", "RB", "DELIVER"}},
    {"press", {"press", "press", "tap"}},
    {"click", {"click", "select", "tap"}},
};

const char* Lookup(std::string_view name, engine::platform::InputDevice device) {
  for (const Word& w : kWords)
    if (name == w.name) return w.reads[size_t(device)];
  return nullptr;
}

}  // namespace

std::string ForDevice(std::string_view text, engine::platform::InputDevice device) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += text[i];
      continue;
    }
    std::string name(text.substr(i + 1, close - i - 1));
    bool capital = !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
    if (capital) name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
    const char* word = Lookup(name, device);
    if (!word) {  // not one of ours: shown as written
      out += text[i];
      continue;
    }
    std::string reads = word;
    if (capital && !reads.empty()) reads[0] = char(std::toupper(static_cast<unsigned char>(reads[0])));
    out += reads;
    i = close;
  }
  return out;
}

}  // namespace tutorial

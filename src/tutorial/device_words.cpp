#include "tutorial/device_words.h"

#include <cctype>
#include <optional>

#include "vehicle/drive_bindings.h"

namespace tutorial {
namespace {

using engine::device::InputDevice;
using engine::device::PadAxis;
using engine::device::PadButton;
using vehicle::DriveAction;

struct Word {
  const char* name;
  std::optional<DriveAction> action;  // whose key and button it names
  const char* touch;                  // the on-screen button's label
  const char* key = nullptr;          // without an action: the key, if any
};

constexpr Word kWords[] = {
    {"gas", DriveAction::Accelerate, "GAS"},
    {"brake", DriveAction::BrakeReverse, "BRAKE"},
    {"left", DriveAction::SteerLeft, "<<"},
    {"right", DriveAction::SteerRight, ">>"},
    {"handbrake", DriveAction::Handbrake, "HANDBRAKE"},
    {"engine", DriveAction::Engine, "START/STOP"},
    {"gear", DriveAction::Gear, "R/D"},
    {"camera", DriveAction::Camera, "CAM"},
    {"leftIndicator", DriveAction::LeftIndicator, "LEFT INDICATOR"},
    {"rightIndicator", DriveAction::RightIndicator, "RIGHT INDICATOR"},
    {"hazard", DriveAction::Hazard, "HAZARD"},
    {"horn", DriveAction::Horn, "HORN"},
    {"attach", DriveAction::TripAction, "ATTACH"},
    {"deliver", DriveAction::TripAction, "DELIVER"},
    {"bigMap", DriveAction::BigMap, "MAP"},
    {"pause", std::nullopt, "PAUSE", "Esc"},
};

// A controller's buttons as printed on the common pads.
const char* PadWord(PadButton b) {
  switch (b) {
    case PadButton::South: return "A";
    case PadButton::East: return "B";
    case PadButton::West: return "X";
    case PadButton::North: return "Y";
    case PadButton::Back: return "BACK";
    case PadButton::Guide: return "GUIDE";
    case PadButton::Start: return "START";
    case PadButton::LeftStick: return "the left stick";
    case PadButton::RightStick: return "the right stick";
    case PadButton::LeftShoulder: return "LB";
    case PadButton::RightShoulder: return "RB";
    case PadButton::DpadUp: return "the d-pad up";
    case PadButton::DpadDown: return "the d-pad down";
    case PadButton::DpadLeft: return "the d-pad left";
    case PadButton::DpadRight: return "the d-pad right";
    case PadButton::Count: break;
  }
  return "";
}

std::string AxisWord(PadAxis a, DriveAction action) {
  switch (a) {
    case PadAxis::LeftTrigger: return "LT";
    case PadAxis::RightTrigger: return "RT";
    case PadAxis::LeftX:
      return action == DriveAction::SteerLeft ? "the left stick to the left" : "the left stick to the right";
    default: return "the right stick";
  }
}

std::optional<std::string> Lookup(const std::string& name, InputDevice device) {
  // The mouse presses the same on-screen buttons as a finger, but clicks them.
  const bool onScreen = device == InputDevice::Touch || device == InputDevice::Mouse;
  if (name == "press") return device == InputDevice::Touch ? "tap" : device == InputDevice::Mouse ? "click" : "press";
  if (name == "click") return device == InputDevice::Touch ? "tap" : device == InputDevice::Controller ? "select" : "click";
  // Sentences that differ by device. A mouse cannot hold GAS and steer at
  // once: it is told of the cruise. On screen BRAKE only brakes; reversing
  // is the gear lever's.
  if (name == "cruise")
    return device == InputDevice::Mouse
               ? " Double-click GAS and keep holding up to the speed you want: the truck keeps it while you steer."
               : " The harder you push the truck, the more fuel it burns.";
  if (name == "reverse")
    return onScreen ? std::string("To reverse, stop, ") + (device == InputDevice::Touch ? "tap" : "click") +
                          " R/D and hold GAS."
                    : std::string("When the truck has stopped, keep holding it to reverse.");
  for (const Word& w : kWords) {
    if (name != w.name) continue;
    if (onScreen) return std::string(w.touch);
    if (!w.action) return std::string(device == InputDevice::Keyboard && w.key ? w.key : w.touch);
    const vehicle::DriveBinding& b = vehicle::BindingOf(*w.action);
    if (device == InputDevice::Keyboard) return b.keys.empty() ? std::string(w.touch) : b.keys.front();
    if (b.padButton) return std::string(PadWord(*b.padButton));
    if (b.padAxis) return AxisWord(*b.padAxis, *w.action);
    return std::string(w.touch);
  }
  return std::nullopt;
}

// Whether `word` stands as a whole word among the last few words of `before`.
bool RepeatsWholeWord(std::string_view before, const std::string& word) {
  if (word.empty()) return false;
  auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  size_t from = before.size() > 40 ? before.size() - 40 : 0;
  for (size_t at = before.find(word, from); at != std::string_view::npos; at = before.find(word, at + 1)) {
    size_t end = at + word.size();
    if ((at == 0 || !isWordChar(before[at - 1])) && (end == before.size() || !isWordChar(before[end]))) return true;
  }
  return false;
}

}  // namespace

std::string ForDevice(std::string_view text, InputDevice device) {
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
    std::optional<std::string> word = Lookup(name, device);
    if (!word) {  // not one of ours: shown as written
      out += text[i];
      continue;
    }
    if (capital && !word->empty()) (*word)[0] = char(std::toupper(static_cast<unsigned char>((*word)[0])));
    // "HANDBRAKE ({handbrake})" on a screen would read "HANDBRAKE (HANDBRAKE)":
    // a word in brackets that only repeats the name just before it goes,
    // brackets and all.
    bool bracketed = out.size() >= 2 && out.compare(out.size() - 2, 2, " (") == 0 && close + 1 < text.size() &&
                     text[close + 1] == ')';
    if (bracketed && RepeatsWholeWord(std::string_view(out).substr(0, out.size() - 2), *word)) {
      out.resize(out.size() - 2);
      i = close + 1;
      continue;
    }
    out += *word;
    i = close;
  }
  return out;
}

}  // namespace tutorial

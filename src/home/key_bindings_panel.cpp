/*
 * Lists the driving actions with their bindings and lets the player replace one at a time. A press
 * on a row records the action and whether a key or a pad button is wanted; OnUpdate then polls the
 * input each frame until a fitting press arrives. It edits a copy of the current bindings, saves
 * that copy and redraws the rows. The listening state and the action number belong together: both
 * are cleared when a binding is made, on reset, and when the panel is shown or hidden.
 */
#include "home/key_bindings_panel.h"

#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"
#include "menu/menu_style.h"
#include "vehicle/drive_bindings.h"
#include "vehicle/drive_bindings_file.h"

namespace home {

namespace style = menu::style;
namespace {

using engine::device::Input;
using engine::device::PadAxis;
using engine::device::PadButton;
namespace ui = engine::ui;

// Escape closes the panel; it drives nothing.
constexpr const char* kUnbindable = "Escape";

// The separator goes in only once there is text before it: keys "W" and "Up" give "W / Up", one
// key stands alone, and no keys give "-".
std::string KeysText(const vehicle::DriveBinding& b) {
  std::string text;
  for (const std::string& k : b.keys) text += (text.empty() ? "" : " / ") + k;
  return text.empty() ? "-" : text;
}

// A button takes precedence over an axis. Both axes of the left stick share one caption, and an
// axis not listed here reads "RightStick".
std::string PadText(const vehicle::DriveBinding& b) {
  if (b.padButton) return vehicle::PadButtonName(*b.padButton);
  if (b.padAxis) {
    switch (*b.padAxis) {
      case PadAxis::LeftTrigger: return "LeftTrigger";
      case PadAxis::RightTrigger: return "RightTrigger";
      case PadAxis::LeftX: return "LeftStick";
      case PadAxis::LeftY: return "LeftStick";
      default: return "RightStick";
    }
  }
  return "-";
}

// One bit per pad button, so that two snapshots can be compared with bit operations.
std::bitset<size_t(PadButton::Count)> PadHeldNow() {
  std::bitset<size_t(PadButton::Count)> held;
  for (size_t i = 0; i < held.size(); ++i) held[i] = Input::Get().PadHeld(PadButton(i));
  return held;
}

}  // namespace

// Stops at the shorter of the two lists, so it does nothing while no rows exist. Only the waiting
// row shows a prompt, and only in the column being rebound.
void KeyBindingsPanel::Refresh() {
  const vehicle::DriveBindings& bindings = vehicle::CurrentDriveBindings();
  for (size_t i = 0; i < rows.size() && i < bindings.size(); ++i) {
    bool waitingHere = int(i) == action_;
    rows[i].keys->SetValue(waitingHere && listening_ == Listening::Key ? "press a key" : KeysText(bindings[i]));
    rows[i].pad->SetValue(waitingHere && listening_ == Listening::Pad ? "press a button" : PadText(bindings[i]));
  }
}

// Pressing another row while one is waiting moves the wait there; the redraw gives the earlier row
// its binding text back.
void KeyBindingsPanel::ListenForKey(int action) {
  listening_ = Listening::Key;
  action_ = action;
  Refresh();
}

void KeyBindingsPanel::ListenForPad(int action) {
  listening_ = Listening::Pad;
  action_ = action;
  // Buttons already down now, such as one used to press this row, do not count as the answer. They
  // must be released and pressed again.
  padBefore_ = PadHeldNow();
  Refresh();
}

// The wait is dropped before the redraw, otherwise a row could keep its prompt over the restored
// default.
void KeyBindingsPanel::ResetToDefaults() {
  listening_ = Listening::None;
  action_ = -1;
  vehicle::SaveDriveBindings(vehicle::DefaultDriveBindings());
  Refresh();
}

void KeyBindingsPanel::OnEnabled() {
  listening_ = Listening::None;
  action_ = -1;
  Refresh();
}

void KeyBindingsPanel::OnDisabled() {
  listening_ = Listening::None;
  action_ = -1;
}

// Runs each frame but returns early until a usable press arrives, so nothing is saved while
// waiting.
void KeyBindingsPanel::OnUpdate() {
  if (listening_ == Listening::None || action_ < 0) return;
  vehicle::DriveBindings bindings = vehicle::CurrentDriveBindings();
  if (size_t(action_) >= bindings.size()) return;
  if (listening_ == Listening::Key) {
    std::string key = Input::Get().KeyPressedThisFrame();
    // Escape is ignored here and the row goes on waiting.
    if (key.empty() || key == kUnbindable) return;
    // A key drives one action: it leaves any other it was on.
    for (vehicle::DriveBinding& b : bindings) std::erase(b.keys, key);
    // Replaces the action's whole key list, so an action that had two keys keeps just the new one.
    // This has to follow the erase loop, which would otherwise remove the key again.
    bindings[size_t(action_)].keys = {key};
  } else {
    auto held = PadHeldNow();
    // Keeps the buttons that are down now but were not at the last look: held 0110 with 0011
    // before leaves 0100.
    auto pressed = held & ~padBefore_;
    padBefore_ = held;
    if (pressed.none()) return;
    // If several buttons go down in the same frame, the lowest-numbered one wins. The loop ends
    // because the empty case has already returned.
    size_t button = 0;
    while (!pressed[button]) ++button;
    for (vehicle::DriveBinding& b : bindings)
      if (b.padButton == PadButton(button)) b.padButton.reset();
    bindings[size_t(action_)].padButton = PadButton(button);
    // The new button replaces a trigger or stick. This panel listens for buttons only, so an axis
    // comes back through RESET alone.
    bindings[size_t(action_)].padAxis.reset();
  }
  listening_ = Listening::None;
  action_ = -1;
  vehicle::SaveDriveBindings(bindings);
  Refresh();
}

KeyBindingsPanel& BuildKeyBindingsPanel(engine::GameObject& canvas) {
  using engine::GameObject;
  GameObject& panel = ui::CreatePanel(canvas, "KeyBindings", style::kPopupShade);
  auto& keys = panel.AddComponent<KeyBindingsPanel>();
  GameObject& card = ui::CreateBox(panel, "Card", style::kCard, {0.5f, 0.5f}, {0, 0}, {1400, 1000});
  card.GetComponent<ui::Image>()->cornerRadius = 28;
  ui::CreateText(card, "Title", "DRIVING KEYS", 52, {0.5f, 0}, {0, 55}, {800, 70}).bold = true;
  ui::CreateText(card, "KeyHeader", "KEY", 28, {0.5f, 0}, {0, 110}, {400, 40}, style::kMuted);
  ui::CreateText(card, "PadHeader", "CONTROLLER", 28, {0.5f, 0}, {430, 110}, {360, 40}, style::kMuted);
  // The defaults supply the names and the number of rows. The row index doubles as the action
  // index, so the current bindings must keep the same order.
  const vehicle::DriveBindings& bindings = vehicle::DefaultDriveBindings();
  for (size_t i = 0; i < bindings.size(); ++i) {
    // Rows 48 apart: fifteen of them end clear of RESET and CLOSE.
    float y = 160 + 48.0f * float(i);
    GameObject& row = ui::CreateBox(card, "Row" + std::to_string(i), engine::Color::Clear(), {0.5f, 0}, {0, y},
                                    {1320, 46});
    ui::Text& name = ui::CreateText(row, "Name", bindings[i].name, 28, {0, 0.5f}, {220, 0}, {420, 44});
    name.align = ui::TextAlign::Left;
    // Captured by value, so each row's buttons keep their own action number after the loop moves
    // on.
    int action = int(i);
    ui::Button& key = ui::CreateButton(row, "Key", "", {0.5f, 0.5f}, {0, 0}, {400, 44},
                                       [&keys, action] { keys.ListenForKey(action); });
    ui::Button& pad = ui::CreateButton(row, "Pad", "", {0.5f, 0.5f}, {430, 0}, {360, 44},
                                       [&keys, action] { keys.ListenForPad(action); });
    // The buttons are made with empty captions. The rows keep pointers to these texts, and Refresh
    // fills them in.
    auto* keyText = key.Object().Find("Text")->GetComponent<ui::Text>();
    auto* padText = pad.Object().Find("Text")->GetComponent<ui::Text>();
    keyText->fontSize = padText->fontSize = 26;
    keys.rows.push_back({keyText, padText});
  }
  ui::CreateButton(card, "Reset", "RESET", {0.5f, 1}, {-170, -70}, {300, 100}, [&keys] { keys.ResetToDefaults(); },
                   style::kAd);
  ui::KeysOf(panel).back = &ui::CreateButton(card, "Close", "CLOSE", {0.5f, 1}, {170, -70}, {300, 100},
                                             [&panel] { panel.SetActive(false); }, style::kBack);
  menu::CentrePivots(panel);
  panel.SetActive(false);
  return keys;
}

}  // namespace home

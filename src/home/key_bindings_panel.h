// The driving keys on the settings card: each action with its keys and its
// controller button. Pressing a row's key (or controller) button and then a
// new key (or controller button) rebinds it; RESET puts the defaults back.
// Every change is saved to settings.json at once.
#pragma once

#include <bitset>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/device/input.h"

namespace engine::ui {
class Text;
}

namespace home {

class KeyBindingsPanel : public engine::Component {
 public:
  struct Row {
    engine::ui::Text* keys = nullptr;
    engine::ui::Text* pad = nullptr;
  };
  std::vector<Row> rows;  // by driving action

  // Waits for the next key (or controller button) for the action's row.
  void ListenForKey(int action);
  void ListenForPad(int action);
  void ResetToDefaults();
  // Shows the current bindings.
  void Refresh();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

 private:
  enum class Listening { None, Key, Pad };
  Listening listening_ = Listening::None;
  int action_ = -1;
  std::bitset<size_t(engine::device::PadButton::Count)> padBefore_;
};

// A hidden panel "KeyBindings" under `canvas`.
KeyBindingsPanel& BuildKeyBindingsPanel(engine::GameObject& canvas);

}  // namespace home

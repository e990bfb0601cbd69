// The buttons a panel's keys press: Escape presses `back` (close, back out,
// pause or resume), Enter presses `confirm` (a dialog's main button). Only
// the topmost shown panel with a pressable button for the key takes it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine::ui {

class Button;

class PanelKeys : public Component {
 public:
  Button* back = nullptr;
  Button* confirm = nullptr;
};

// Adds (or finds) the panel's keys on `panel`.
PanelKeys& KeysOf(GameObject& panel);

enum class PanelKey { Back, Confirm };

// Presses the button of the topmost shown panel that has a pressable one for
// the key (highest canvas first, then the last in drawing order). Returns the
// button pressed, or nullptr.
Button* PressPanelKey(Engine& engine, PanelKey key);

}  // namespace engine::ui

/*
 * Polls both Enter keys each update and presses at most one button, passing over null and
 * unpressable entries.
 */
#include "trip/action_key.h"

#include "engine/platform/input.h"

namespace trip {

void ActionKey::OnUpdate() {
  const auto& input = engine::platform::Input::Get();
  if (!input.PressedThisFrame("Return") && !input.PressedThisFrame("Keypad Enter")) return;
  for (engine::ui::Button* b : buttons)
    if (b && b->Pressable()) {
      b->Press();
      return;
    }
}

}  // namespace trip

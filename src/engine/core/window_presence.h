// What the platform says about the game's window: hidden (minimised, or put
// away by the system) or shown, and whether it has the player's focus. While
// the window is hidden game time and physics stand still; losing the focus
// tells whoever listens (a trip opens its pause panel).
#pragma once

#include <functional>

namespace engine {

class WindowPresence {
 public:
  static void SetHidden(bool hidden);
  static void SetFocused(bool focused);
  static bool Hidden();
  static bool Focused();

  // Runs `listener` each time the window loses the focus; the returned id
  // takes it off again.
  static int AddFocusLostListener(std::function<void()> listener);
  static void RemoveFocusLostListener(int id);
};

}  // namespace engine

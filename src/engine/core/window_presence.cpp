/*
 * Holds the window's hidden and focused flags in one process-wide state. Hiding passes straight on
 * to the time hold, while a change from focused to unfocused calls the registered listeners
 * through Engine::Guard.
 */
#include "engine/core/window_presence.h"

#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

namespace {
struct State {
  bool hidden = false;
  // Starts true, so a first report of false already counts as losing the focus.
  bool focused = true;
  int nextId = 1;
  std::vector<std::pair<int, std::function<void()>>> focusLost;
};
State& Get() {
  static State state;
  return state;
}
}  // namespace

void WindowPresence::SetHidden(bool hidden) {
  Get().hidden = hidden;
  time::SetHeld(TimeHold::WindowHidden, hidden);
}

void WindowPresence::SetFocused(bool focused) {
  State& s = Get();
  // Only the change counts: repeated reports of false call nobody again. The flag is stored before
  // the listeners run, so Focused() is already false for them.
  bool lost = s.focused && !focused;
  s.focused = focused;
  if (!lost) return;
  // A listener may take itself off while running.
  auto listeners = s.focusLost;
  for (auto& [id, listener] : listeners) Engine::Guard(nullptr, "Focus lost", listener);
}

bool WindowPresence::Hidden() { return Get().hidden; }
bool WindowPresence::Focused() { return Get().focused; }

int WindowPresence::AddFocusLostListener(std::function<void()> listener) {
  State& s = Get();
  // Ids count up from 1 and are not reused after removal, so an old id does not take off a newer
  // listener.
  int id = s.nextId++;
  s.focusLost.emplace_back(id, std::move(listener));
  return id;
}

void WindowPresence::RemoveFocusLostListener(int id) {
  // An unknown id removes nothing.
  std::erase_if(Get().focusLost, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine

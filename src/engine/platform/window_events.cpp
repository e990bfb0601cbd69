#include "engine/platform/window_events.h"

#include <SDL2/SDL.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/window_presence.h"

namespace engine::platform {

void ApplyWindowEvent(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: WindowPresence::SetHidden(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: WindowPresence::SetHidden(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: WindowPresence::SetFocused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: WindowPresence::SetFocused(true); break;
    default: break;
  }
}

void RegisterWindowCommand(Console& console) {
  console.Register("window", "window [hide|show|blur|focus]", [](const CommandArgs& a) {
    auto state = [] { return nlohmann::json{{"hidden", WindowPresence::Hidden()}, {"focused", WindowPresence::Focused()}}; };
    if (a.Count() == 0) return state();
    a.ExpectAtMost(1, "window [hide|show|blur|focus]");
    const std::string& word = a.Word(0, "hide|show|blur|focus");
    Uint8 kind = 0;
    if (word == "hide")
      kind = SDL_WINDOWEVENT_MINIMIZED;
    else if (word == "show")
      kind = SDL_WINDOWEVENT_RESTORED;
    else if (word == "blur")
      kind = SDL_WINDOWEVENT_FOCUS_LOST;
    else if (word == "focus")
      kind = SDL_WINDOWEVENT_FOCUS_GAINED;
    else
      throw CommandError("window needs hide, show, blur or focus, not '" + word + "'");
    if (!SDL_WasInit(SDL_INIT_EVENTS)) throw CommandError("this run has no SDL event queue");
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.timestamp = SDL_GetTicks();
    SDL_Window* focused = SDL_GetKeyboardFocus();
    e.window.windowID = focused ? SDL_GetWindowID(focused) : 0;
    if (SDL_PushEvent(&e) < 0) throw CommandError(std::string("SDL refused the event: ") + SDL_GetError());
    nlohmann::json out = state();
    out["pushed"] = word;
    return out;
  });
}

}  // namespace engine::platform

/*
 * Turns SDL window events into WindowPresence's hidden and focused flags, and lets the console
 * cause them. The command doesn't set the flags itself: it pushes an event, drains the queue
 * through ApplyWindowEvent and answers with the flags that result. A typed command thus takes the
 * same path as a real event.
 */
#include "engine/platform/window_events.h"

#include <SDL2/SDL.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/window_presence.h"

namespace engine::platform {

void ApplyWindowEvent(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    // Hidden and focused are set separately: minimising leaves the focus flag alone.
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

namespace {

// A headless run has no window and no event pump of its own: the command
// starts SDL's event queue the first time it is used and hands over what it
// finds there.
struct EventQueue {
  bool started = false;
  // SDL counts subsystem starts, so the matching quit undoes only this one and leaves events
  // running for another user.
  EventQueue() { started = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0; }
  ~EventQueue() {
    if (started) SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
};

// Takes window events alone, leaving others queued for whoever reads them. Peeping does not pump,
// hence the call first.
void DrainWindowEvents() {
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) ApplyWindowEvent(e);
}

}  // namespace

void RegisterWindowCommand(Console& console) {
  console.Register("window", "window hide|show|blur|focus", [](const CommandArgs& a) {
    std::string word = a.Word(0, "hide|show|blur|focus");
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
    // Built on the first valid word and kept until exit. A failed start isn't tried again, but the
    // command still works if something else has started events.
    static EventQueue queue;
    if (!queue.started && !SDL_WasInit(SDL_INIT_EVENTS))
      throw CommandError(std::string("SDL's event queue is not available: ") + SDL_GetError());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&e) < 0) throw CommandError(std::string("the event was not queued: ") + SDL_GetError());
    DrainWindowEvents();
    return nlohmann::json{{"hidden", WindowPresence::Hidden()}, {"focused", WindowPresence::Focused()}};
  });
}

}  // namespace engine::platform

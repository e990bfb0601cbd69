// The window's own events (minimised, restored, focus lost or gained) as the
// game sees them, and the console's `window` command, which puts such an
// event on SDL's queue as the operating system would.
#pragma once

#include "engine/core/console.h"

union SDL_Event;

namespace engine::platform {

// Tells WindowPresence what a window event means; other events are ignored.
void ApplyWindowEvent(const SDL_Event& event);

// `window hide|show|blur|focus`.
void RegisterWindowCommand(Console& console);

}  // namespace engine::platform

// Console commands that push input events into SDL's own event queue, so
// they travel the path of a real key, click, finger, controller or sensor:
// the event pump reads them at the start of the next frame.
#pragma once

#include <functional>

#include "engine/core/console.h"

namespace engine::platform {

// `startQueue` makes sure SDL's event queue runs (a headless run starts it
// on first use); it throws or returns false when it cannot.
void RegisterInputCommands(Console& console, std::function<bool()> startQueue);

}  // namespace engine::platform

// The console's `screenshot FILE`: writes what a player would see as a PNG.
#pragma once

#include <functional>

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace engine::platform {

class OffscreenDisplay;

// `display` gives the offscreen display, or nullptr when the run draws nothing.
void RegisterScreenshotCommand(Console& console, Engine& engine, std::function<OffscreenDisplay*()> display);

}  // namespace engine::platform

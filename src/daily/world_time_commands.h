// Console commands of the world clock.
#pragma once

#include <filesystem>

#include "engine/core/console.h"

namespace daily {

// `worldtime`: the loaded flag and the current world time of the live clock.
void RegisterWorldTimeCommands(engine::Console& console);

// What the game does once at start: takes the endpoint from the data
// directory's settings file and registers `worldtime` and `net`.
void SetUpWorldTime(engine::Console& console, const std::filesystem::path& dataDir);

}  // namespace daily

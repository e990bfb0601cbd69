// The graphics level in the player's settings file, settings.json in the
// data directory:
//
//   { "graphicsQuality": "high" }   (or "low")
//
// Read at start-up; written whenever the level is chosen (the settings card,
// the console, or a first start's choice from the driver), keeping every
// other setting of the file. A file that is not a JSON object is left alone.
#pragma once

#include <filesystem>

#include "engine/core/console.h"

namespace app {

// Uses the file's level if it names one; then keeps every chosen level in it.
void ApplyGraphicsSettings(const std::filesystem::path& dataDir);

// `graphics [low|high]`.
void RegisterGraphicsCommand(engine::Console& console);

}  // namespace app

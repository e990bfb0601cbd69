// The driving keys a player chose, kept in the data directory's
// settings.json under "driveBindings" (next to whatever else the file holds):
//
//   { "driveBindings": { "Accelerate": { "keys": ["W", "Up"], "pad": "South" }, ... } }
//
// An action the file leaves out, or gives in a shape that cannot be read,
// keeps its default (logged); the rest of the file is kept as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "vehicle/drive_bindings.h"

namespace vehicle {

// Reads the file's bindings over the defaults and makes them current; where
// later changes are saved.
void LoadDriveBindings(const std::filesystem::path& dataDir);
// Makes `bindings` current and writes them to the file LoadDriveBindings read;
// false (logged) when it cannot be written.
bool SaveDriveBindings(const DriveBindings& bindings);

// The text names of controller buttons as the file and the settings show them.
const char* PadButtonName(engine::device::PadButton button);
std::optional<engine::device::PadButton> PadButtonNamed(const std::string& name);

}  // namespace vehicle

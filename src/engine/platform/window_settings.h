// The window's size and mode, remembered between runs in window.cfg of the
// data directory.
#pragma once

#include <string>

namespace engine::platform {

struct WindowSettings {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool operator==(const WindowSettings&) const = default;
};

// Reads the settings; a missing or damaged file gives the defaults (logged
// when damaged), and sizes outside 320..16384 fall back to the defaults.
WindowSettings LoadWindowSettings(const std::string& dataDir);
// Writes them; false (and a log line) when the file cannot be written.
bool SaveWindowSettings(const std::string& dataDir, const WindowSettings& settings);

}  // namespace engine::platform

/*
 * Loads and saves the window's size and mode as `key=value` lines. Loading keeps the defaults for
 * whatever it can't read and warns once at the end. Saving writes a temporary file and renames it
 * over the real one, so a failed write leaves the old settings in place.
 */
#include "engine/platform/window_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine::platform {
namespace {
constexpr const char* kFile = "window.cfg";
constexpr int kMinSize = 320, kMaxSize = 16384;
}  // namespace

WindowSettings LoadWindowSettings(const std::string& dataDir) {
  WindowSettings s;
  std::ifstream in(std::filesystem::path(dataDir) / kFile);
  if (!in) return s;
  WindowSettings read;
  bool damaged = false;
  for (std::string line; std::getline(in, line);) {
    auto eq = line.find('=');
    if (line.empty() || eq == std::string::npos) {
      damaged = damaged || !line.empty();
      continue;
    }
    std::string key = line.substr(0, eq);
    std::istringstream value(line.substr(eq + 1));
    int v = 0;
    // Reads the leading integer, so `800px` gives 800. An unknown key with a valid number is
    // ignored without a warning.
    if (!(value >> v)) {
      damaged = true;
      continue;
    }
    if (key == "width") read.width = v;
    else if (key == "height") read.height = v;
    else if (key == "fullscreen") read.fullscreen = v != 0;
  }
  // Width and height fall back together: 800 x 100 becomes 1280 x 720, while fullscreen keeps what
  // was read.
  if (read.width < kMinSize || read.width > kMaxSize || read.height < kMinSize || read.height > kMaxSize) {
    damaged = true;
    read.width = s.width;
    read.height = s.height;
  }
  if (damaged) Log::Warning("The window settings in '{}' are damaged; using what could be read", kFile);
  return read;
}

bool SaveWindowSettings(const std::string& dataDir, const WindowSettings& settings) {
  auto path = std::filesystem::path(dataDir) / kFile;
  auto temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << "width=" << settings.width << "\nheight=" << settings.height
        << "\nfullscreen=" << (settings.fullscreen ? 1 : 0) << "\n";
    // Flushing shows a failed open or write before the rename; the end of the block then closes
    // the file.
    if (!out.flush()) {
      Log::Warning("Could not write the window settings to '{}'", temp.string());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);  // all or nothing
  if (ec) {
    Log::Warning("Could not write the window settings to '{}': {}", path.string(), ec.message());
    return false;
  }
  return true;
}

}  // namespace engine::platform

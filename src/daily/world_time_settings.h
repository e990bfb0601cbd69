// The world-time part of the player's settings file, settings.json in the
// data directory:
//
//   { "worldTimeEndpoint": "https://time.example.org" }
//
// Only a development build (configured with LONGHAUL_DEV_ENDPOINT) reads it;
// any other build always uses the compiled-in endpoint.
// The file is optional; this part of it is only read (other settings, such
// as the graphics level, are kept in the same file). A file that cannot be
// read or is not a JSON object, or an endpoint that is not an http(s) URL, is
// reported in the log and ignored.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace daily {

inline constexpr const char* kSettingsFileName = "settings.json";

// The endpoint the file names, if it names a usable one.
std::optional<std::string> ReadWorldTimeEndpoint(const std::filesystem::path& settingsFile);

// Whether this build lets the settings file name the endpoint.
bool SettingsMayNameEndpoint();

// Uses the endpoint of `dataDir`'s settings file, else the compiled-in one.
void ApplyWorldTimeSettings(const std::filesystem::path& dataDir);

}  // namespace daily

/*
 * Reads the player's bindings from settings.json over the defaults and writes them back. Loading
 * sets the file path that saving uses, so it has to come first for a save to reach the disk. Both
 * directions end in SetDriveBindings, which checks the table, and both read the file through
 * ReadSettings, which turns any failure into an empty object.
 */
#include "vehicle/drive_bindings_file.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/file_read.h"
#include "engine/core/log.h"

namespace vehicle {
namespace {

using engine::device::PadButton;

constexpr std::array<const char*, size_t(PadButton::Count)> kPadNames = {
    "South", "East", "West", "North", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder",
    "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

std::filesystem::path& File() {
  static std::filesystem::path file;
  return file;
}

// A missing, unreadable or malformed file gives an empty object: parsing runs with exceptions off,
// and a failed parse yields a value that is not an object.
nlohmann::json ReadSettings(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return nlohmann::json::object();
  std::string text;
  if (!engine::ReadWholeFile(file, text)) return nlohmann::json::object();
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  return j.is_object() ? j : nlohmann::json::object();
}

}  // namespace

const char* PadButtonName(PadButton button) {
  size_t i = size_t(button);
  return i < kPadNames.size() ? kPadNames[i] : "";
}

std::optional<PadButton> PadButtonNamed(const std::string& name) {
  for (size_t i = 0; i < kPadNames.size(); ++i)
    if (name == kPadNames[i]) return PadButton(i);
  return std::nullopt;
}

void LoadDriveBindings(const std::filesystem::path& dataDir) {
  File() = dataDir / "settings.json";
  DriveBindings bindings = DefaultDriveBindings();
  nlohmann::json settings = ReadSettings(File());
  auto it = settings.find("driveBindings");
  if (it != settings.end() && it->is_object()) {
    // Entries are edited in place, so the table keeps the order SetDriveBindings demands. Only
    // keys and the pad button come from the file; the axis stays at its default.
    for (DriveBinding& b : bindings) {
      auto entry = it->find(b.name);
      if (entry == it->end()) continue;
      bool good = entry->is_object();
      std::vector<std::string> keys;
      if (good && entry->contains("keys")) {
        good = (*entry)["keys"].is_array();
        for (const auto& k : good ? (*entry)["keys"] : nlohmann::json::array()) {
          // One bad key name spoils the whole entry; names must be 1 to 32 bytes long.
          if (!k.is_string() || k.get<std::string>().empty() || k.get<std::string>().size() > 32) good = false;
          else keys.push_back(k.get<std::string>());
        }
      }
      // Starts from the default, so an entry without "pad" keeps its button, while an explicit
      // null removes it.
      std::optional<PadButton> pad = b.padButton;
      if (good && entry->contains("pad")) {
        const auto& p = (*entry)["pad"];
        if (p.is_null()) pad.reset();
        else if (p.is_string() && PadButtonNamed(p.get<std::string>())) pad = PadButtonNamed(p.get<std::string>());
        else good = false;
      }
      if (!good) {
        engine::Log::Warning("settings.json: the binding of '{}' cannot be read; it keeps its default", b.name);
        continue;
      }
      // An empty array is accepted and leaves the action without keys; a missing "keys" keeps the
      // default ones.
      if (entry->contains("keys")) b.keys = keys;
      b.padButton = pad;
    }
  }
  SetDriveBindings(std::move(bindings));
}

bool SaveDriveBindings(const DriveBindings& bindings) {
  // Throws on an incomplete or misordered table before the file is touched. The new keys hold for
  // this session even if the write below fails.
  SetDriveBindings(bindings);
  if (File().empty()) return false;
  // Read again so that other settings in the file, including ones changed since loading, are
  // carried over.
  nlohmann::json settings = ReadSettings(File());
  nlohmann::json out = nlohmann::json::object();
  for (const DriveBinding& b : bindings) {
    nlohmann::json entry = {{"keys", b.keys}};
    // A removed button is written as null, because leaving "pad" out would bring the default back
    // on the next load.
    entry["pad"] = b.padButton ? nlohmann::json(PadButtonName(*b.padButton)) : nlohmann::json(nullptr);
    out[b.name] = entry;
  }
  settings["driveBindings"] = out;
  // Written beside and moved over, so a crash leaves the old file or the new one.
  std::filesystem::path temp = File();
  temp += ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f << settings.dump(2) << "\n";
    if (!f) {
      engine::Log::Warning("Could not write '{}'; the key bindings hold until the game closes", temp.string());
      return false;
    }
  }
  std::error_code ec;
  // The stream's scope has ended by here, so the file is closed before it is moved.
  std::filesystem::rename(temp, File(), ec);
  if (ec) {
    engine::Log::Warning("Could not write '{}': {}", File().string(), ec.message());
    return false;
  }
  return true;
}

}  // namespace vehicle

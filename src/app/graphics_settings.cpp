/*
 * Carries the graphics level between the player's settings file and the engine.
 * ApplyGraphicsSettings takes the level from the file, then installs a hook that passes later
 * choices to StoreQuality. The console command only sets the level and leaves the writing to that
 * hook. Other settings share the file, so a store reads it afresh and replaces a single key.
 */
#include "app/graphics_settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "daily/world_time_settings.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics_quality.h"

namespace app {
namespace {

namespace gfx = engine::graphics;

// The file as a JSON object: an empty one when there is no file, nothing
// when it cannot be read or is not an object.
std::optional<nlohmann::json> ReadSettings(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return nlohmann::json::object();
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) return std::nullopt;
  // With exceptions off, broken text gives a discarded value. An empty file ends there too, unlike
  // a missing one, which counts as an empty object.
  nlohmann::json settings = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (settings.is_discarded() || !settings.is_object()) return std::nullopt;
  return settings;
}

void StoreQuality(const std::filesystem::path& file, gfx::GraphicsQuality quality) {
  // Read again at each store rather than remembered from the start, so settings written in the
  // meantime are kept. A missing file gives an empty object and is created by the steps below.
  std::optional<nlohmann::json> settings = ReadSettings(file);
  if (!settings) {
    engine::Log::Warning("Settings file '{}' is not a JSON object; the graphics level is not kept in it", file.string());
    return;
  }
  (*settings)["graphicsQuality"] = gfx::GraphicsQualityName(quality);
  // Written beside and moved over, so a failed write leaves the old file whole.
  std::filesystem::path temporary = file;
  // Appended to the whole name, as in settings.json.new, so the file stays in the same folder and
  // the rename does not cross file systems.
  temporary += ".new";
  {
    // The enclosing block ends before the rename, so the stream is closed by the time the file is
    // moved.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << settings->dump(2) << "\n";
    if (!out) {
      engine::Log::Warning("Cannot write the settings file '{}'; the graphics level is not kept", file.string());
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) engine::Log::Warning("Cannot write the settings file '{}': {}", file.string(), ec.message());
}

}  // namespace

void ApplyGraphicsSettings(const std::filesystem::path& dataDir) {
  std::filesystem::path file = dataDir / daily::kSettingsFileName;
  // Comes first, so a file that names no level leaves the reset state in place.
  gfx::ResetGraphicsQuality();
  if (std::optional<nlohmann::json> settings = ReadSettings(file)) {
    auto it = settings->find("graphicsQuality");
    if (it != settings->end()) {
      // The type is tested first because get<std::string>() throws on other types. A number and an
      // unknown word both end in the warning below.
      std::optional<gfx::GraphicsQuality> q = it->is_string() ? gfx::ParseGraphicsQuality(it->get<std::string>()) : std::nullopt;
      if (q)
        gfx::SetGraphicsQuality(*q, false);
      else
        engine::Log::Warning("Settings file '{}': graphicsQuality must be \"low\" or \"high\"; the level is chosen again",
                             file.string());
    }
  }
  // Installed after the file's level is applied, so reading that level does not set off this hook.
  // The path is captured by value because the hook runs after this function has returned.
  gfx::OnGraphicsQualityStored([file](gfx::GraphicsQuality q) { StoreQuality(file, q); });
}

void RegisterGraphicsCommand(engine::Console& console) {
  console.Register("graphics", "graphics [low|high]", [](const engine::CommandArgs& a) {
    a.ExpectAtMost(1, "graphics [low|high]");
    // Without an argument the command changes nothing and only reports the level.
    if (a.Count() == 1) {
      std::optional<gfx::GraphicsQuality> q = gfx::ParseGraphicsQuality(a.Word(0, "level"));
      if (!q) throw engine::CommandError("graphics: the level is low or high, not '" + a.Word(0, "level") + "'");
      gfx::SetGraphicsQuality(*q);
    }
    return nlohmann::json{{"quality", gfx::GraphicsQualityName(gfx::CurrentGraphicsQuality())},
                          {"chosen", gfx::GraphicsQualityChosen()}};
  });
}

}  // namespace app

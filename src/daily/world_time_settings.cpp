#include "daily/world_time_settings.h"

#include <nlohmann/json.hpp>


#include "daily/world_time_endpoint.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/net/http_url.h"

namespace daily {

std::optional<std::string> ReadWorldTimeEndpoint(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::string text;
  if (!engine::ReadWholeFile(file, text)) {
    engine::Log::Warning("Settings file '{}' cannot be read; its settings are ignored", file.string());
    return std::nullopt;
  }
  nlohmann::json settings = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (settings.is_discarded() || !settings.is_object()) {
    engine::Log::Warning("Settings file '{}' is not a JSON object; its settings are ignored", file.string());
    return std::nullopt;
  }
  auto it = settings.find("worldTimeEndpoint");
  if (it == settings.end()) return std::nullopt;
  if (!it->is_string()) {
    engine::Log::Warning("Settings file '{}': worldTimeEndpoint must be a text; the built-in endpoint is used",
                         file.string());
    return std::nullopt;
  }
  std::string endpoint = it->get<std::string>();
  if (std::optional<std::string> wrong = engine::net::CheckHttpUrl(endpoint)) {
    engine::Log::Warning("Settings file '{}': worldTimeEndpoint {} is refused: {}; the built-in endpoint is used",
                         file.string(), nlohmann::json(engine::net::WithoutCredentials(endpoint)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), *wrong);
    return std::nullopt;
  }
  return endpoint;
}

bool SettingsMayNameEndpoint() {
#ifdef LONGHAUL_DEV_ENDPOINT
  return true;
#else
  return false;
#endif
}

void ApplyWorldTimeSettings(const std::filesystem::path& dataDir) {
  // A player's own file must not choose the clock that pays the daily
  // rewards and the driver jobs: only development builds read it.
  if (!SettingsMayNameEndpoint()) {
    SetWorldTimeEndpoint(std::string());
    return;
  }
  std::optional<std::string> endpoint = ReadWorldTimeEndpoint(dataDir / kSettingsFileName);
  SetWorldTimeEndpoint(endpoint.value_or(std::string()));
  if (endpoint)
    engine::Log::Info("World time: using the endpoint {} from the settings file",
                      engine::net::WithoutCredentials(WorldTimeEndpoint()));
}

}  // namespace daily

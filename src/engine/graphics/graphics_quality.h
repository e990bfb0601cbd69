// The player's graphics level. High draws sun shadows from a shadow map and
// smooths edges with multisampling; low draws a soft blob under each vehicle
// instead, no multisampling and fewer roadside props. Until a level is
// chosen (a first start) the first renderer picks one from the driver:
// low on a software rasteriser, high otherwise.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine::graphics {

enum class GraphicsQuality { Low, High };

// The level in use (High until one is set).
GraphicsQuality CurrentGraphicsQuality();
// Whether a level was set (from the settings file or a choice).
bool GraphicsQualityChosen();
// Sets the level; `store` runs the hook that keeps it for the next start.
void SetGraphicsQuality(GraphicsQuality quality, bool store = true);
// Forgets the level (tests, a new data directory).
void ResetGraphicsQuality();
// Called with each level set with `store` (the game writes its settings file).
void OnGraphicsQualityStored(std::function<void(GraphicsQuality)> hook);

// "low" / "high".
const char* GraphicsQualityName(GraphicsQuality quality);
std::optional<GraphicsQuality> ParseGraphicsQuality(std::string_view text);

}  // namespace engine::graphics

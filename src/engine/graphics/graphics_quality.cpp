/*
 * Holds the level in an optional, so that "not chosen yet" stays distinct from a chosen High
 * although both read as High.
 */
#include "engine/graphics/graphics_quality.h"

namespace engine::graphics {
namespace {
std::optional<GraphicsQuality> current;
std::function<void(GraphicsQuality)> storeHook;
}  // namespace

GraphicsQuality CurrentGraphicsQuality() { return current.value_or(GraphicsQuality::High); }
bool GraphicsQualityChosen() { return current.has_value(); }

void SetGraphicsQuality(GraphicsQuality quality, bool store) {
  // Set before the hook runs, so a hook that asks for the current level gets the new one.
  current = quality;
  if (store && storeHook) storeHook(quality);
}

void ResetGraphicsQuality() { current.reset(); }
void OnGraphicsQualityStored(std::function<void(GraphicsQuality)> hook) { storeHook = std::move(hook); }

const char* GraphicsQualityName(GraphicsQuality quality) { return quality == GraphicsQuality::Low ? "low" : "high"; }

// The match is exact: "Low" gives nullopt.
std::optional<GraphicsQuality> ParseGraphicsQuality(std::string_view text) {
  if (text == "low") return GraphicsQuality::Low;
  if (text == "high") return GraphicsQuality::High;
  return std::nullopt;
}

}  // namespace engine::graphics

/*
 * Stores one body colour, paints the listed renderers with it and reports it as hex text.
 */
#include "truck/body_material.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace truck {

void BodyMaterial::SetColor(engine::Color color) {
  color_ = color;
  for (auto* r : renderers) r->material.color = color;
}

void BodyMaterial::Describe(nlohmann::json& out) const {
  // Clamped, then rounded to nearest: 0.5 gives 128 and 1.2 gives 255, so two hex digits suffice.
  auto byte = [](float v) { return int(engine::Clamp01(v) * 255 + 0.5f); };
  out["bodyColor"] = fmt::format("#{:02x}{:02x}{:02x}", byte(color_.r), byte(color_.g), byte(color_.b));
}

}  // namespace truck

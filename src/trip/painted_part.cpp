/*
 * Shows a paint on the part's renderer and keeps a raw pointer to it for Describe, so the material
 * must outlive the part.
 */
#include "trip/painted_part.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"

namespace trip {

void PaintedPart::Paint(const data::Material& paint) {
  material = &paint;
  if (auto* renderer = Object().GetComponent<engine::graphics::MeshRenderer>()) {
    renderer->material.picture = paint.texture.get();
    // White keeps the plain colour from tinting the picture.
    renderer->material.color = paint.texture ? engine::Color::White() : paint.color;
  }
}

void PaintedPart::Describe(nlohmann::json& out) const { out["material"] = material ? material->name : ""; }

}  // namespace trip

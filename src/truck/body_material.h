// The paint of a truck model's body: one colour shared by every body panel
// renderer of the model, so writing it repaints them all at once.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/graphics/mesh_renderer.h"

namespace truck {

class BodyMaterial : public engine::Component {
 public:
  engine::Color Color() const { return color_; }
  void SetColor(engine::Color color);

  // The panels painted in the body colour.
  std::vector<engine::graphics::MeshRenderer*> renderers;

  void Describe(nlohmann::json& out) const override;

 private:
  engine::Color color_ = engine::Color::White();
};

}  // namespace truck

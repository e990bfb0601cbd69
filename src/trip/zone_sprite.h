// The coloured marking of a base park or a parking bay.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/graphics/mesh_renderer.h"

namespace trip {

class ZoneSprite : public engine::Component {
 public:
  engine::Color color = engine::Color::White();
  // The drawn parts that show the colour (a bay's painted outline).
  std::vector<engine::graphics::MeshRenderer*> painted;

  // Gives the painted parts the colour now.
  void Refresh();
  void OnLateUpdate() override;
  void Describe(nlohmann::json& out) const override;

 private:
  engine::Color shown_ = engine::Color::Clear();
};

// The colours the zones show.
engine::Color ZoneRed();
engine::Color ZoneYellow();
engine::Color ZoneGreen();

}  // namespace trip

// The flat coloured sprite on a base park or a parking bay.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace trip {

class ZoneSprite : public engine::Component {
 public:
  engine::Color color = engine::Color::White();
  void Describe(nlohmann::json& out) const override;
};

// The colours the zones show.
engine::Color ZoneRed();
engine::Color ZoneYellow();
engine::Color ZoneGreen();

}  // namespace trip

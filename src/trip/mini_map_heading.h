// Turns the minimap with the truck, heading up: the minimap camera looks
// straight down with the truck's heading at the top of the picture, and the
// north mark goes round the minimap's rim to where north lies.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace trip {

class MiniMapHeading : public engine::Component {
 public:
  engine::ui::RectTransform* northMark = nullptr;
  float northRadius = 150;  // reference pixels from the minimap's middle

  // The heading shown at the top, degrees (0 north, 90 east).
  float Heading() const { return heading_; }

  void OnLateUpdate() override;

 private:
  float heading_ = 0;
};

}  // namespace trip

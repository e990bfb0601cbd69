// A body part of a trailer model that takes the trailer's paint, shown on
// the part's mesh renderer when it has one.
#pragma once

#include "data/material.h"
#include "engine/core/component.h"

namespace trip {

class PaintedPart : public engine::Component {
 public:
  const data::Material* material = nullptr;

  // The livery picture as it is, or the plain colour when the paint has none.
  void Paint(const data::Material& paint);

  void Describe(nlohmann::json& out) const override;
};

}  // namespace trip

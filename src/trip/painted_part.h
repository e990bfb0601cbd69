// A body part of a trailer model that takes the trailer's paint.
#pragma once

#include "data/material.h"
#include "engine/core/component.h"

namespace trip {

class PaintedPart : public engine::Component {
 public:
  const data::Material* material = nullptr;
  void Describe(nlohmann::json& out) const override;
};

}  // namespace trip

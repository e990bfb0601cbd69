/*
 * Funnels each change of the value through `SetValueWithoutNotify`, which clamps it and redraws
 * the fill. `SetValue` adds the change event, and `Slide` adds the check that a user could move
 * the slider.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/image.h"

namespace engine::ui {

void Slider::SetValueWithoutNotify(float v) {
  // The limits are sorted because `std::clamp` requires low <= high and `minValue` may exceed
  // `maxValue`.
  value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  Refresh();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(this, value_);
}

bool Slider::Slide(float v) {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  SetValue(v);
  return true;
}

bool Slider::SlideToFraction(float fraction) {
  return Slide(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Refresh() {
  // Equal limits would divide by zero.
  if (fill && maxValue != minValue) fill->SetFillAmount((value_ - minValue) / (maxValue - minValue));
}

void Slider::Describe(nlohmann::json& out) const {
  out["value"] = value_;
  out["interactable"] = interactable_ && IsActiveAndEnabled();
}

}  // namespace engine::ui

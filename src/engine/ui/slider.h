// A horizontal slider holding a value between its minimum and maximum.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine::ui {

class Image;

class Slider : public Component {
 public:
  Event<float> onValueChanged;
  float minValue = 0;
  float maxValue = 1;
  Image* fill = nullptr;  // shows the value as its fill amount

  float Value() const { return value_; }
  // Clamps and stores; tells the listeners when it changed.
  void SetValue(float v);
  // Sets the value without telling the listeners (screens showing stored values).
  void SetValueWithoutNotify(float v);
  // Moves it as a pointer would; false when not interactable or hidden.
  bool Slide(float v);
  // Moves it to a point along its track, 0 at the left end and 1 at the right.
  bool SlideToFraction(float fraction);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }

  void Describe(nlohmann::json& out) const override;

 private:
  void Refresh();
  float value_ = 0;
  bool interactable_ = true;
};

}  // namespace engine::ui

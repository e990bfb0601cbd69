// A coloured or pictured rectangle, with a fill amount for bars and dials.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/picture.h"
#include "engine/ui/watched.h"

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Component {
 public:
  Watched<Color> color = Color::White();
  Watched<const Picture*> sprite = nullptr;
  Watched<FillMethod> fillMethod = FillMethod::None;
  Watched<float> cornerRadius = 0.0f;  // reference pixels

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }
  // Whether the pointer stops here (panels that block what is behind them).
  bool raycastTarget = true;

  void Describe(nlohmann::json& out) const override;

 private:
  Watched<float> fillAmount_ = 1.0f;
};

}  // namespace engine::ui

// A coloured or pictured rectangle, with a fill amount for bars and dials.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/picture.h"

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Component {
 public:
  Color color = Color::White();
  const Picture* sprite = nullptr;
  FillMethod fillMethod = FillMethod::None;
  float cornerRadius = 0;  // reference pixels

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }
  // Whether the pointer stops here (panels that block what is behind them).
  bool raycastTarget = true;

  void Describe(nlohmann::json& out) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine::ui

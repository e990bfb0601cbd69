/*
 * Drives the rect's animScale with a sine around the object's local x scale, from a phase carried
 * between frames.
 */
#include "tutorial/pointer_pulse.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace tutorial {

void PointerPulse::OnUpdate() {
  auto* rt = Object().GetComponent<engine::ui::RectTransform>();
  if (!rt) return;
  // The phase counts periods and wraps below 1, so periodSeconds must not be zero; 0.2 s of a 0.8
  // s period adds 0.25, the sine's peak.
  phase_ = std::fmod(phase_ + float(engine::Engine::Current().Time().realDeltaTime) / periodSeconds, 1.0f);
  rt->animScale = Object().LocalScale().x * (1 + amplitude * std::sin(phase_ * 6.2831853f));
}

void PointerPulse::OnDisabled() {
  // phase_ is kept, so the next pulse resumes from there.
  if (auto* rt = Object().GetComponent<engine::ui::RectTransform>()) rt->animScale = Object().LocalScale().x;
}

}  // namespace tutorial

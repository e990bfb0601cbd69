// A button that acts while held, by any number of pointers at once: it is
// held from the first press until the last pointer on it lets go or slides
// off it. It shows that it is held by darkening.
#pragma once

#include <set>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_target.h"

namespace engine::ui {

class HoldButton : public Component, public PointerTarget {
 public:
  // Called with true when first held and false when let go.
  Event<bool> onHeld;

  bool Held() const { return !pointers_.empty(); }
  // The pointer that pressed it last (the mouse or a finger's id).
  long long LastPointer() const { return lastPointer_; }

  bool TakesPointer() const override { return IsActiveAndEnabled(); }
  void PointerDown(long long pointer, Vec2 canvasPoint) override;
  void PointerDrag(long long pointer, Vec2 canvasPoint) override;
  void PointerUp(long long pointer) override;

  void OnDisabled() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void Show(bool held);
  std::set<long long> pointers_;
  bool shownHeld_ = false;
  long long lastPointer_ = 0;
  Color normal_;
};

}  // namespace engine::ui

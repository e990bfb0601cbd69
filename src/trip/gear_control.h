// The gear lever: presses alternate reverse and first gear, reverse first.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/animator.h"

namespace trip {

class GearControl : public engine::Component {
 public:
  bool forward = true;
  bool start = false;
  engine::ui::Animator* animator = nullptr;

  void ChangeGear();
  void OnStarted() override;
};

}  // namespace trip

// A drop-off site's arrival zone: brakes the truck to a stop and offers the
// delivery choice (or the finish tutorial the first time).
#pragma once

#include "engine/core/component.h"

namespace trip {

class MissionCompletedBox : public engine::Component {
 public:
  // The truck counts as stopped at or below this speed (km/h).
  static constexpr float kStopSpeed = 0.5f;

  void OnTriggerEntered(engine::GameObject& other) override;
  void OnTriggerExited(engine::GameObject& other) override;

 private:
  engine::Routine Brake();
};

}  // namespace trip

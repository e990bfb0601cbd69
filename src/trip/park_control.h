// A parking bay: corner triggers that a parked trailer covers, a direction
// trigger where the truck must stand, and the countdown that completes the
// trip once both hold.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "trip/zone_sprite.h"

namespace trip {

class ParkControl : public engine::Component {
 public:
  // One corner's state; shared between the corner and the bay.
  class ChildTriger {
   public:
    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }
    bool Value() const { return value_; }
    void SetValue(bool value) { value_ = value; }

   private:
    int32_t id = 0;
    bool value_ = false;
  };

  std::vector<std::shared_ptr<ChildTriger>> childTrigers;
  ZoneSprite* parkSprite = nullptr;
  bool parkCompleted = false;

  bool Direction() const { return direction; }
  void SetDirection(bool value) { direction = value; }

  // Records a corner's new state; a corner entry judges the bay.
  void SetChild(const ChildTriger& child);
  // Countdowns started so far (the console, the tests).
  int Countdowns() const { return countdowns_; }
  // How far the running countdown of any bay has come (0..1), or -1 when
  // none runs.
  static float CountdownShare();
  static constexpr double kCountdownSeconds = 3.6;

  void OnStarted() override;
  void OnDisabled() override;

 private:
  void Judge();
  engine::Routine ComplateTime();
  void Paint(engine::Color color);

  bool direction = false;
  int countdowns_ = 0;
};

}  // namespace trip

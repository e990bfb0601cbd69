// The cab's switches: turn indicators and hazard lights (state 0 off,
// 1 right, 2 left, 3 all), headlights and horn. Each indicator button tells
// its listeners which lamp routine to run.
#pragma once

#include "engine/core/event.h"

namespace vehicle {

enum class IndicatorState : int { Off = 0, Right = 1, Left = 2, All = 3 };

class Dashboard {
 public:
  IndicatorState Indicator() const { return indicator_; }

  // The three dashboard buttons.
  void LeftIndicatorButton() { Press(IndicatorState::Left, burnLeftLight); }
  void RightIndicatorButton() { Press(IndicatorState::Right, burnRightLight); }
  void HazardButton() { Press(IndicatorState::All, burnHazardLight); }

  bool Lights() const { return lights_; }
  void SetLights(bool on) { lights_ = on; }
  bool Horn() const { return horn_; }
  void SetHorn(bool sounding) { horn_ = sounding; }

  // Start the blinking of that lamp (the game starts its lamp routine).
  engine::Event<> burnLeftLight;
  engine::Event<> burnRightLight;
  engine::Event<> burnHazardLight;
  // Stop every blinking and show both lamps unlit.
  engine::Event<> closeLight;

 private:
  void Press(IndicatorState state, engine::Event<>& start) {
    if (indicator_ == state) {
      indicator_ = IndicatorState::Off;
      closeLight.Invoke(nullptr);
    } else {
      indicator_ = state;
      start.Invoke(nullptr);
    }
  }
  IndicatorState indicator_ = IndicatorState::Off;
  bool lights_ = false;
  bool horn_ = false;
};

}  // namespace vehicle

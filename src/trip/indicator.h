// The cab's turn-signal and hazard lamps on the interface, and the trip
// timer's display. The waits are made once with the record and reused, so
// blinking and the timer allocate nothing while they run.
#pragma once

#include "engine/core/picture.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace trip {

class GameManager;

struct Indicator {
  engine::ui::Text* countDown = nullptr;
  engine::ui::Image* right = nullptr;
  engine::ui::Image* left = nullptr;
  const engine::Picture* rightOrarnge = nullptr;
  const engine::Picture* leftOrarnge = nullptr;
  const engine::Picture* rightBlue = nullptr;
  const engine::Picture* leftBlue = nullptr;
  bool startBurnRightLight = false;
  bool startBurnLeftLight = false;
  bool startBurnHazardLight = false;
  engine::WaitSeconds waitLight{0.5};
  engine::WaitSeconds waitCount{1.0};

  // Blinking routines; the trip controller starts them.
  engine::Routine BurnRightLight();
  engine::Routine BurnLeftLight();
  engine::Routine BurnHazardLight();
  // Stops every blinking; both lamps unlit.
  void CloseLight();
  // The trip timer: counts the job's minutes down once a second of game time
  // and ends the trip one second after showing 0:00.
  engine::Routine CountDown(GameManager& manager);

  // Whether a lamp shows its lit picture.
  bool RightLit() const;
  bool LeftLit() const;

 private:
  void Light(engine::ui::Image* lamp, const engine::Picture* picture);
};

}  // namespace trip

/*
 * Blinks the signal lamps and runs the trip clock as routines. The three blinking routines share
 * three flags: each raises its own and lowers the others, and a loop ends when it next finds its
 * flag down. CloseLight lowers them all and darkens both lamps at once, without waiting for the
 * loops.
 */
#include "trip/indicator.h"

#include <string>

#include "data/mission.h"
#include "trip/game_manager.h"

namespace trip {

void Indicator::Light(engine::ui::Image* lamp, const engine::Picture* picture) {
  if (lamp) lamp->sprite = picture;
}

// Reads the picture on the lamp, not the blinking flag, so it turns false in the dark half of each
// blink. The null test keeps a lamp without a picture from matching a lit picture that was never
// set.
bool Indicator::RightLit() const { return right && right->sprite && right->sprite == rightOrarnge; }
bool Indicator::LeftLit() const { return left && left->sprite && left->sprite == leftOrarnge; }

engine::Routine Indicator::BurnRightLight() {
  Light(left, leftBlue);
  startBurnHazardLight = false;
  startBurnRightLight = true;
  startBurnLeftLight = false;
  // The flag is tested once per blink of two half-second waits, so a loop may take up to a second
  // to end after its flag drops.
  while (startBurnRightLight) {
    Light(right, rightOrarnge);
    co_await waitLight;
    Light(right, rightBlue);
    co_await waitLight;
  }
}

engine::Routine Indicator::BurnLeftLight() {
  Light(right, rightBlue);
  startBurnRightLight = false;
  startBurnLeftLight = true;
  startBurnHazardLight = false;
  while (startBurnLeftLight) {
    Light(left, leftOrarnge);
    co_await waitLight;
    Light(left, leftBlue);
    co_await waitLight;
  }
}

// Both lamps are darkened first, then switched together, so they blink in step whichever side was
// signalling before.
engine::Routine Indicator::BurnHazardLight() {
  startBurnRightLight = false;
  startBurnLeftLight = false;
  Light(right, rightBlue);
  Light(left, leftBlue);
  startBurnHazardLight = true;
  while (startBurnHazardLight) {
    Light(right, rightOrarnge);
    Light(left, leftOrarnge);
    co_await waitLight;
    Light(right, rightBlue);
    Light(left, leftBlue);
    co_await waitLight;
  }
}

void Indicator::CloseLight() {
  startBurnRightLight = false;
  startBurnLeftLight = false;
  startBurnHazardLight = false;
  Light(right, rightBlue);
  Light(left, leftBlue);
}

// Without a mission the clock starts at 0:00 and ends the trip after one tick; a negative time
// ends it before anything is shown.
engine::Routine Indicator::CountDown(GameManager& manager) {
  int minutes = manager.mission ? manager.mission->Time : 0;
  int seconds = 0;
  if (minutes < 0) {
    manager.GameOver(FailReason::TimeUp);
    co_return;
  }
  // The text's buffer is reserved once; each tick rewrites it in place.
  std::string shown;
  shown.reserve(16);
  for (;;) {
    shown.clear();
    shown += std::to_string(minutes);
    shown += ':';
    if (seconds < 10) shown += '0';
    shown += std::to_string(seconds);
    if (countDown) countDown->SetValue(shown);
    co_await waitCount;
    // While a tutorial box waits for the player, the clock holds.
    if (manager.TutorialWaits()) continue;
    // Borrows a minute: 2:00 becomes 1 and 60, then 1:59. At 0:00 the borrow takes the minutes to
    // -1, which is what ends the trip below.
    if (seconds == 0) {
      minutes -= 1;
      seconds = 60;
    }
    seconds -= 1;
    if (minutes < 0) {
      manager.GameOver(FailReason::TimeUp);
      co_return;
    }
  }
}

}  // namespace trip

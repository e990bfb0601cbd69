/*
 * Collects the corner states, judges the bay when a corner is entered, and runs the blinking
 * countdown that ends in GameManager::MissionComplete. The routine and Judge communicate through
 * parkCompleted, while a file-wide pointer and start time feed CountdownShare.
 */
#include "trip/park_control.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "trip/game_manager.h"

namespace trip {

namespace {
// The bay whose countdown started last; the others check for themselves here before clearing it.
const ParkControl* counting = nullptr;
double countingSince = 0;
}  // namespace

float ParkControl::CountdownShare() {
  if (!counting) return -1;
  return float(std::min(1.0, (engine::time::GameTime() - countingSince) / kCountdownSeconds));
}

void ParkControl::OnDisabled() {
  if (counting == this) counting = nullptr;
}

void ParkControl::OnStarted() {
  parkSprite = Object().GetComponent<ZoneSprite>();
  Paint(ZoneRed());
}

void ParkControl::Paint(engine::Color color) {
  if (parkSprite) parkSprite->color = color;
}

void ParkControl::SetChild(const ChildTriger& child) {
  childTrigers.at(size_t(child.Id()))->SetValue(child.Value());
  if (child.Value()) Judge();
}

void ParkControl::Judge() {
  for (const auto& corner : childTrigers) {
    if (!corner->Value()) {
      parkCompleted = false;
      Paint(ZoneRed());
      return;
    }
  }
  if (direction) {
    parkCompleted = true;
    ++countdowns_;
    StartRoutine(ComplateTime());
  }
}

engine::Routine ParkControl::ComplateTime() {
  // Eight rounds of two waits, shrinking from 0.4 to 0.05 seconds, add up to 2 * 1.8 = 3.6, which
  // kCountdownSeconds must match.
  engine::WaitSeconds wait{0.4};
  counting = this;
  countingSince = engine::time::GameTime();
  for (int blink = 0; blink < 8; ++blink) {
    Paint(ZoneYellow());
    // Read again after a wait, since Judge may have cleared it meanwhile.
    if (!parkCompleted) {
      Paint(ZoneRed());
      if (counting == this) counting = nullptr;
      co_return;
    }
    co_await wait;
    Paint(ZoneGreen());
    if (!parkCompleted) {
      Paint(ZoneRed());
      if (counting == this) counting = nullptr;
      co_return;
    }
    co_await wait;
    wait.seconds -= 0.05;
  }
  if (counting == this) counting = nullptr;
  if (GameManager* manager = GameManager::Instance()) manager->MissionComplete();
}

}  // namespace trip

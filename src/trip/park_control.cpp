#include "trip/park_control.h"

#include "trip/game_manager.h"

namespace trip {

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
  engine::WaitSeconds wait{0.4};
  for (int blink = 0; blink < 8; ++blink) {
    Paint(ZoneYellow());
    if (!parkCompleted) {
      Paint(ZoneRed());
      co_return;
    }
    co_await wait;
    Paint(ZoneGreen());
    if (!parkCompleted) {
      Paint(ZoneRed());
      co_return;
    }
    co_await wait;
    wait.seconds -= 0.05;
  }
  if (GameManager* manager = GameManager::Instance()) manager->MissionComplete();
}

}  // namespace trip

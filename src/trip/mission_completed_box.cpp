#include "trip/mission_completed_box.h"

#include "trip/game_manager.h"
#include "trip/tags.h"
#include "trip/truck_port.h"

namespace trip {

engine::Routine MissionCompletedBox::Brake() {
  engine::NextFrame next;
  for (;;) {
    TruckPort* truck = ActiveTruck();
    if (!truck || truck->Speed() <= kStopSpeed) co_return;
    truck->SetBrakeInput(1);
    co_await next;
  }
}

void MissionCompletedBox::OnTriggerEntered(engine::GameObject& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  StartRoutine(Brake());
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  if (data::DataPool::Instance().SaveData().LearingFinish()) {
    if (manager->panelManager.deliveryButton) manager->panelManager.deliveryButton->SetActive(true);
  } else {
    manager->OpenTutorial(manager->learings.Finmish);
  }
}

void MissionCompletedBox::OnTriggerExited(engine::GameObject& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  if (manager->panelManager.deliveryButton) manager->panelManager.deliveryButton->SetActive(false);
  // The delivery tutorial shows the delivery controls and ends by opening the
  // choice: away from the zone it has nothing to point at. It goes with the
  // rig and comes back, at the step it stood at, when the rig drives in again.
  if (manager->learings.Finmish) manager->learings.Finmish->SetActive(false);
}

}  // namespace trip

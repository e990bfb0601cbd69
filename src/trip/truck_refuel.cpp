/*
 * Fills the tank in a routine that starts on entering a fuel trigger and is stopped by the exit
 * handler, which clears a flag the loop reads after each wait.
 */
#include "trip/truck_refuel.h"

#include "trip/game_manager.h"
#include "trip/tags.h"
#include "trip/truck_port.h"

namespace trip {

engine::Routine TruckRefuel::Refuel() {
  GameManager* manager = GameManager::Instance();
  TruckPort* truck = ActiveTruck();
  if (!manager || !truck) co_return;
  auto& order = manager->orderUI;
  if (truck->FuelLevel() < truck->FuelCapacity() - 1 && order.fuelLoading) order.fuelLoading->SetActive(true);
  engine::WaitSeconds step{kStepSeconds};
  // Leaving a fuel stop left this false, so it must be set again or the loop would not run.
  refuel = true;
  while (truck->FuelLevel() < truck->FuelCapacity() - 1 && refuel) {
    if (order.fuelImage) order.fuelImage->SetFillAmount(truck->FuelLevel() / truck->FuelCapacity());
    truck->SetFuelLevel(truck->FuelLevel() + kStep);
    auto& account = manager->MissionMoneyXp();
    account.SetFuelMoney(account.FuelMoney() + 1);
    // Tested again after the step so that the last one ends without a wait: with a capacity of
    // 100, 98.8 becomes 99.2, and the loading display is hidden at once.
    if (truck->FuelLevel() < truck->FuelCapacity() - 1) {
      co_await step;
    } else {
      if (order.fuelLoading) order.fuelLoading->SetActive(false);
      co_return;
    }
  }
}

void TruckRefuel::OnTriggerEntered(engine::GameObject& other) {
  if (other.CompareTag(kFuelTag)) StartRoutine(Refuel());
}

void TruckRefuel::OnTriggerExited(engine::GameObject& other) {
  if (!other.CompareTag(kFuelTag)) return;
  refuel = false;
  GameManager* manager = GameManager::Instance();
  if (manager && manager->orderUI.fuelLoading) manager->orderUI.fuelLoading->SetActive(false);
}

}  // namespace trip

/*
 * Shows one entry of a truck list as three bars with their figures and steps through the list one
 * entry at a time. A step changes the index first and then redraws, because the drawing reads
 * whichever entry the index points at.
 */
#include "garage/store_manager.h"

#include "garage/garage_manager.h"

namespace garage {

StoreManager* StoreManager::instance_ = nullptr;

StoreManager* StoreManager::Instance() { return instance_; }

void StoreManager::OnCreated() { instance_ = this; }

void StoreManager::OnDestroyed() {
  // Clears the pointer only while it still names this object, so a newer instance stays reachable.
  if (instance_ == this) instance_ = nullptr;
}

void StoreManager::OnStarted() {
  selectTruckIndex = 0;
  SetSelectPanel();
}

void StoreManager::SetSelectPanel() {
  const SelectTruckProperty& p = SelectTruckPropertys.at(size_t(selectTruckIndex));
  // Each bar takes a share of its own maximum: a power of 400 out of 800 fills half.
  SelectUI.EnginePowerBar->SetFillAmount(p.EnginePower / EnginePowerBarMax);
  SelectUI.EnginePowerText->SetValue(BalanceText(p.EnginePower) + " HP");
  SelectUI.EngineTorqueBar->SetFillAmount(p.EngineTorque / EngineTorqueBarMax);
  SelectUI.EngineTorgueText->SetValue(BalanceText(p.EngineTorque) + " Torque");
  SelectUI.MaxKmBar->SetFillAmount(p.MaxKm / MaxKmBarMax);
  SelectUI.MaxKmText->SetValue(BalanceText(p.MaxKm) + " KM");
}

void StoreManager::SelectButtonClicks(int value) {
  const int32_t last = int32_t(SelectTruckPropertys.size()) - 1;
  int32_t next = value == 1 ? selectTruckIndex + 1 : selectTruckIndex - 1;
  if (next < 0 || next > last) return;  // the panel stops at the ends of its list
  selectTruckIndex = next;
  SetSelectPanel();
}

}  // namespace garage

/*
 * Switches the active truck between two gear values: the first press after the start sends -1, the
 * next 0, then -1 again.
 */
#include "trip/gear_control.h"

#include "trip/truck_port.h"

namespace trip {

void GearControl::OnStarted() {
  forward = true;
  start = false;
}

void GearControl::ChangeGear() {
  TruckPort* truck = ActiveTruck();
  if (!truck) return;
  if (forward && start) {
    truck->ChangeGear(0);
    forward = false;
  } else {
    truck->ChangeGear(-1);
    forward = true;
    start = true;
  }
  if (animator) animator->SetTrigger("Start");
}

}  // namespace trip

/*
 * Stores a health value and its hundredth (75 gives 0.75) before calling the owner's check;
 * without an owner the device still vibrates.
 */
#include "trip/damage_control.h"

#include "trip/device_vibration.h"
#include "trip/game_manager.h"

namespace trip {

void DamageControl::SetTruckHealt(float value) {
  truckHealt = value;
  truckHealtProgress = value / 100;
  if (owner_) owner_->TruckHealtControl();
  VibrateDevice();
}

void DamageControl::SetTrailerHealt(float value) {
  trailerHealt = value;
  trailerHealtProgress = value / 100;
  if (owner_) owner_->TrailerHealtControl();
  VibrateDevice();
}

}  // namespace trip

/*
 * Passes vibration requests and their count straight through to the engine.
 */
#include "trip/device_vibration.h"

#include "engine/device/vibration.h"

namespace trip {

void VibrateDevice() { engine::device::Vibration::Vibrate(); }
int VibrationCount() { return engine::device::Vibration::Calls(); }

}  // namespace trip

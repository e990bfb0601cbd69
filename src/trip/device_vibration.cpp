#include "trip/device_vibration.h"

#include "engine/platform/vibration.h"

namespace trip {

void VibrateDevice() { engine::platform::Vibration::Vibrate(); }
int VibrationCount() { return engine::platform::Vibration::Calls(); }

}  // namespace trip

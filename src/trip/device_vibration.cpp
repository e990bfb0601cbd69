#include "trip/device_vibration.h"

namespace trip {

namespace {
int count = 0;
}

void VibrateDevice() { ++count; }
int VibrationCount() { return count; }

}  // namespace trip

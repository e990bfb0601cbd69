// One short vibration of the player's device.
#pragma once

namespace trip {

void VibrateDevice();
// Vibrations asked for since the process started.
int VibrationCount();

}  // namespace trip

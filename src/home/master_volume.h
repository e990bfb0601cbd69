// The game's master audio volume, 0..1. It goes to the same sink the ad
// controller silences and restores around an ad.
#pragma once

namespace home {

void SetMasterVolume(float volume);
// The current master volume; 1 when no audio sink is installed.
float MasterVolume();

}  // namespace home

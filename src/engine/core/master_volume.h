// The master audio volume, 0..1. Game code sets it; the audio output reads it
// for every buffer it mixes, so a change is heard at once.
#pragma once

namespace engine {

float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace engine

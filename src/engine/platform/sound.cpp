/*
 * Forwards sound requests to one process-wide synthesizer, created on first use, and keeps beside
 * it a play count per cue and a device flag.
 */
#include "engine/platform/sound.h"

#include <array>

namespace engine::platform {
namespace {
std::array<int, 3> gPlayed{};
bool gDevice = false;
}  // namespace

Synth& Sound::Shared() {
  static Synth synth;
  return synth;
}

void Sound::Play(Cue cue) {
  // Counted even when the synthesizer drops the cue because its voices are full.
  ++gPlayed[size_t(cue)];
  Shared().Play(cue);
}
void Sound::SetEngine(bool running, float rpm) { Shared().SetEngine(running, rpm); }
void Sound::SetHorn(bool held) { Shared().SetHorn(held); }
void Sound::SetMasterVolume(float volume) { Shared().SetMasterVolume(volume); }
float Sound::MasterVolume() { return Shared().MasterVolume(); }
int Sound::TimesPlayed(Cue cue) { return gPlayed[size_t(cue)]; }
bool Sound::HasDevice() { return gDevice; }
void Sound::SetHasDevice(bool has) { gDevice = has; }

}  // namespace engine::platform

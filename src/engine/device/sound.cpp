/*
 * Counts each cue, then forwards it to the output if one is plugged in. Engine and horn calls are
 * forwarded the same way but not counted.
 */
#include "engine/device/sound.h"

#include <array>
#include <cstddef>

namespace engine::device {
namespace {
// Indexed by the cue's value, so another Cue needs a larger array.
std::array<int, 3> gPlayed{};
bool gDevice = false;
Sound::Output* gOutput = nullptr;
}  // namespace

void Sound::Play(Cue cue) {
  ++gPlayed[size_t(cue)];
  if (gOutput) gOutput->Play(cue);
}

void Sound::SetEngine(bool running, float rpm) {
  if (gOutput) gOutput->SetEngine(running, rpm);
}

void Sound::SetHorn(bool held) {
  if (gOutput) gOutput->SetHorn(held);
}

int Sound::TimesPlayed(Cue cue) { return gPlayed[size_t(cue)]; }
bool Sound::HasDevice() { return gDevice; }
void Sound::SetOutput(Output* output) { gOutput = output; }
void Sound::SetHasDevice(bool has) { gDevice = has; }

}  // namespace engine::device

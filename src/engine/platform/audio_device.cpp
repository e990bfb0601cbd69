/*
 * Opens a mono float SDL device and feeds it from the shared synthesizer. SDL calls Fill on its
 * own audio thread for every buffer, while Update, on the caller's thread, pauses or resumes the
 * device as the synthesizer falls silent or sounds.
 */
#include "engine/platform/audio_device.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/core/master_volume.h"
#include "engine/device/sound.h"
#include "engine/platform/synth.h"

namespace engine::platform {
namespace {
// Every buffer is mixed at the master volume of the moment.
void Fill(void*, Uint8* stream, int bytes) {
  Synth& synth = SharedSynth();
  synth.SetMasterVolume(MasterVolume());
  synth.Render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}
}  // namespace

AudioDevice::AudioDevice() {
  SDL_AudioSpec want{}, have{};
  want.freq = SharedSynth().SampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;  // about 10 ms: a volume change is heard at once
  want.callback = Fill;
  // The last 0 allows no changes, so SDL converts to the card's format itself and Fill can count
  // on mono floats: 2048 bytes are 512 samples.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    Log::Warning("No audio device ({}); the game plays silently", SDL_GetError());
    device::Sound::SetHasDevice(false);
    return;
  }
  device::Sound::SetHasDevice(true);
  Update();
  Log::Info("Audio: {} Hz on '{}'", have.freq, SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
}

void AudioDevice::Update() {
  if (!device_) return;
  bool silent = SharedSynth().Silent();
  if (silent == paused_) return;
  paused_ = silent;
  SDL_PauseAudioDevice(device_, silent ? 1 : 0);
}

AudioDevice::~AudioDevice() {
  if (device_) SDL_CloseAudioDevice(device_);
  device::Sound::SetHasDevice(false);
}

}  // namespace engine::platform

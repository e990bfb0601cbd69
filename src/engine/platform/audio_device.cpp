#include "engine/platform/audio_device.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sound.h"

namespace engine::platform {
namespace {
void Fill(void*, Uint8* stream, int bytes) {
  Sound::Shared().Render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}
}  // namespace

AudioDevice::AudioDevice() {
  SDL_AudioSpec want{}, have{};
  want.freq = Sound::Shared().SampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;  // about 10 ms: a volume change is heard at once
  want.callback = Fill;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    Log::Warning("No audio device ({}); the game plays silently", SDL_GetError());
    Sound::SetHasDevice(false);
    return;
  }
  Sound::SetHasDevice(true);
  Update();
  Log::Info("Audio: {} Hz on '{}'", have.freq, SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
}

void AudioDevice::Update() {
  if (!device_) return;
  bool silent = Sound::Shared().Silent();
  if (silent == paused_) return;
  paused_ = silent;
  SDL_PauseAudioDevice(device_, silent ? 1 : 0);
}

AudioDevice::~AudioDevice() {
  if (device_) SDL_CloseAudioDevice(device_);
  Sound::SetHasDevice(false);
}

}  // namespace engine::platform

// The sound card: plays the shared synthesizer. Without a device the game
// stays silent and says so in the log.
#pragma once

namespace engine::platform {

class AudioDevice {
 public:
  // Needs SDL's audio subsystem; check Opened().
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  bool Opened() const { return device_ != 0; }

 private:
  unsigned device_ = 0;
};

}  // namespace engine::platform

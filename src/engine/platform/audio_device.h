// The sound card: plays the shared synthesizer. Without a device the game
// stays silent and says so in the log. While the synthesizer is silent the
// device is paused, so an idle screen does not run the synthesizer a hundred
// times a second to make zeros.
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
  // Once a frame: pauses the device while nothing sounds and starts it again
  // as soon as something does.
  void Update();
  bool Paused() const { return paused_; }

 private:
  unsigned device_ = 0;
  bool paused_ = true;
};

}  // namespace engine::platform

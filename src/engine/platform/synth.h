// The game's sounds, made from oscillators and noise at run time: an engine
// note whose pitch follows RPM, a two-tone horn held while pressed, the
// indicator's click, the interface's button click and the payout chime.
// Pure arithmetic; the audio device pulls samples from it on its own thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/device/sound.h"

namespace engine::platform {

using device::Cue;

class Synth final : public device::Sound::Output {
 public:
  explicit Synth(int sampleRate = 48000);

  void Play(Cue cue) override;
  void SetEngine(bool running, float rpm) override;
  void SetHorn(bool held) override;
  // 0..1, applied from the next sample on.
  void SetMasterVolume(float volume);
  float MasterVolume() const;

  // Fills `out` with mono samples -1..1.
  void Render(float* out, int count);
  // Nothing sounds and nothing will until a cue, the engine or the horn
  // starts: every sample Render makes would be 0.
  bool Silent() const;
  int SampleRate() const { return rate_; }
  // The engine note's base frequency at an RPM (Hz).
  static float EngineFrequency(float rpm);

 private:
  struct Voice {
    Cue cue;
    double t = 0;  // seconds since it started
  };
  float NextNoise();

  mutable std::mutex mutex_;
  int rate_;
  float volume_ = 1;
  bool engineOn_ = false;
  float rpm_ = 0, smoothedFreq_ = 0, engineGain_ = 0;
  double enginePhase_ = 0;
  bool horn_ = false;
  float hornGain_ = 0;
  double hornPhaseA_ = 0, hornPhaseB_ = 0;
  std::vector<Voice> voices_;
  uint32_t noise_ = 22222;
};

// The synthesizer the audio device plays: one per process.
Synth& SharedSynth();

}  // namespace engine::platform

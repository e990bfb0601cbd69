/*
 * Mixes an engine note, a horn and short cues into mono samples. The setters store targets under a
 * mutex, and Render, holding the same mutex for a whole buffer, moves gains and pitch towards them
 * sample by sample, so the engine and horn fade rather than jump. Phases, gains and noise state
 * carry over between calls, which keeps consecutive buffers continuous.
 */
#include "engine/platform/synth.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {
namespace {
constexpr double kTwoPi = 6.283185307179586;

// Seconds after which a voice may be dropped, its decay having made it faint: a button click is
// then at exp(-0.04 * 120), about 0.008 of its start.
double Length(Cue cue) {
  switch (cue) {
    case Cue::ButtonClick: return 0.04;
    case Cue::IndicatorClick: return 0.025;
    case Cue::PayoutChime: return 1.4;  // rung out, so it ends without a click
  }
  return 0;
}
}  // namespace

Synth& SharedSynth() {
  static Synth synth;
  return synth;
}

Synth::Synth(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 48000) {}

// 600 RPM is 10 turns a second and so gives 30 Hz.
float Synth::EngineFrequency(float rpm) {
  // A six-cylinder four-stroke fires three times per revolution.
  return std::max(rpm, 0.0f) / 60.0f * 3.0f;
}

void Synth::Play(Cue cue) {
  std::lock_guard lock(mutex_);
  // Past 32 voices a cue is dropped; room returns when Render removes finished ones.
  if (voices_.size() < 32) voices_.push_back({cue, 0});
}

void Synth::SetEngine(bool running, float rpm) {
  std::lock_guard lock(mutex_);
  engineOn_ = running;
  rpm_ = std::clamp(rpm, 0.0f, 10000.0f);
}

void Synth::SetHorn(bool held) {
  std::lock_guard lock(mutex_);
  horn_ = held;
}

void Synth::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  // NaN would pass through clamp, so anything not finite mutes.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float Synth::MasterVolume() const {
  std::lock_guard lock(mutex_);
  return volume_;
}

bool Synth::Silent() const {
  std::lock_guard lock(mutex_);
  // The 1e-4 limits match those in Render, which skips the engine and horn at or below them.
  return !engineOn_ && engineGain_ <= 1e-4f && !horn_ && hornGain_ <= 1e-4f && voices_.empty();
}

// Called with the mutex held, so it must not lock it again. The top 24 bits of the state map to -1
// up to just under 1.
float Synth::NextNoise() {
  noise_ = noise_ * 1664525u + 1013904223u;
  return float(noise_ >> 8) / float(1 << 24) * 2 - 1;
}

void Synth::Render(float* out, int count) {
  std::lock_guard lock(mutex_);
  const double dt = 1.0 / rate_;
  const float targetFreq = EngineFrequency(rpm_);
  for (int i = 0; i < count; ++i) {
    float s = 0;
    // Engine: a pulse-like wave with a few harmonics, gliding to the RPM's pitch.
    engineGain_ += ((engineOn_ ? 0.35f : 0.0f) - engineGain_) * 0.0005f;
    if (engineGain_ > 1e-4f) {
      // The first start takes the target pitch at once instead of gliding up from 0.
      if (smoothedFreq_ <= 0) smoothedFreq_ = targetFreq;
      smoothedFreq_ += (targetFreq - smoothedFreq_) * 0.002f;
      enginePhase_ += smoothedFreq_ * dt;
      // Keeping only the fraction of a cycle preserves precision over long runs; the harmonics are
      // whole multiples, so the wrap is not heard.
      enginePhase_ -= std::floor(enginePhase_);
      double p = enginePhase_ * kTwoPi;
      s += engineGain_ * float(0.6 * std::sin(p) + 0.3 * std::sin(2 * p) + 0.15 * std::sin(3 * p) +
                               0.05 * NextNoise());
    }
    // Horn: two detuned square-ish tones (a low fifth), with a short attack and release.
    hornGain_ += ((horn_ ? 0.3f : 0.0f) - hornGain_) * 0.003f;
    if (hornGain_ > 1e-4f) {
      hornPhaseA_ += 311.0 * dt;
      hornPhaseB_ += 370.0 * dt;
      hornPhaseA_ -= std::floor(hornPhaseA_);
      hornPhaseB_ -= std::floor(hornPhaseB_);
      auto square = [](double ph) { return float(std::tanh(4 * std::sin(ph * kTwoPi))); };
      s += hornGain_ * 0.5f * (square(hornPhaseA_) + square(hornPhaseB_));
    }
    for (Voice& v : voices_) {
      double t = v.t;
      switch (v.cue) {
        case Cue::ButtonClick:
          s += 0.4f * float(std::exp(-t * 120) * std::sin(kTwoPi * 1800 * t));
          break;
        case Cue::IndicatorClick:
          s += 0.5f * float(std::exp(-t * 250)) * NextNoise();
          break;
        case Cue::PayoutChime: {
          // Three rising notes, each ringing out.
          const double notes[3] = {880.0, 1108.7, 1318.5};
          for (int n = 0; n < 3; ++n) {
            double start = n * 0.12;
            if (t >= start) s += 0.25f * float(std::exp(-(t - start) * 7) * std::sin(kTwoPi * notes[n] * (t - start)));
          }
          break;
        }
      }
      v.t += dt;
    }
    out[i] = std::clamp(s * volume_, -1.0f, 1.0f);
  }
  // Removed after the whole buffer, so a voice may run slightly past its length.
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.t >= Length(v.cue); }),
                voices_.end());
}

}  // namespace engine::platform

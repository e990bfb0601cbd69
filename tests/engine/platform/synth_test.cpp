/*
 * Checks a synthesizer by rendering sound into memory and measuring the samples, with no audio
 * device. Each test owns its Synth, sets the engine, horn, volume or cues, and then calls Render,
 * which is what moves the sound's time forward. Settings and fades carry over from one Render to
 * the next, so the order and length of the renders matter.
 */
#include "engine/platform/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::platform {
namespace {

// Gives the next stretch of sound, not a fresh start: at 48000 Hz, 0.05 seconds is the following
// 2400 samples.
std::vector<float> Render(Synth& s, double seconds) {
  std::vector<float> out(size_t(seconds * s.SampleRate()));
  s.Render(out.data(), int(out.size()));
  return out;
}

float Peak(const std::vector<float>& v, size_t from = 0) {
  float p = 0;
  for (size_t i = from; i < v.size(); ++i) p = std::max(p, std::abs(v[i]));
  return p;
}

// The strongest frequency (20..400 Hz) of the last half second of a buffer.
double Pitch(const std::vector<float>& v, int rate) {
  // Skips the glide to a new pitch. The buffer must hold at least half a second, or this unsigned
  // subtraction wraps.
  size_t from = v.size() - size_t(rate / 2);
  double best = 0, bestPower = -1;
  for (double f = 20; f <= 400; f += 1) {
    double re = 0, im = 0, w = 2 * M_PI * f / rate;
    for (size_t i = from; i < v.size(); ++i) {
      // Summing against both cosine and sine makes the power independent of the note's phase.
      re += v[i] * std::cos(w * double(i));
      im += v[i] * std::sin(w * double(i));
    }
    if (re * re + im * im > bestPower) {
      bestPower = re * re + im * im;
      best = f;
    }
  }
  return best;
}

TEST(SynthTest, TheEngineNoteFollowsTheRpm) {
  Synth s(48000);
  s.SetEngine(true, 800);
  double idle = Pitch(Render(s, 4), s.SampleRate());
  s.SetEngine(true, 2400);
  double revving = Pitch(Render(s, 4), s.SampleRate());
  EXPECT_NEAR(idle, Synth::EngineFrequency(800), 2);
  EXPECT_NEAR(revving, Synth::EngineFrequency(2400), 3) << "three times the RPM, three times as high";
  s.SetEngine(false, 2400);
  // The first three seconds are left for the fade; only the fourth is measured.
  EXPECT_LT(Peak(Render(s, 4), 3 * 48000), 0.01f) << "a stopped engine falls silent";
}

TEST(SynthTest, MasterVolumeAppliesAtOnceToEverySound) {
  Synth s(48000);
  s.SetHorn(true);
  float loud = Peak(Render(s, 0.5));
  EXPECT_GT(loud, 0.1f);
  s.SetMasterVolume(0.25f);
  // A short render, so a volume that crept towards its target would miss the tolerance.
  float quiet = Peak(Render(s, 0.05));
  EXPECT_NEAR(quiet, loud * 0.25f, loud * 0.05f);
  s.SetMasterVolume(0);
  s.Play(Cue::PayoutChime);
  s.Play(Cue::ButtonClick);
  EXPECT_EQ(Peak(Render(s, 0.05)), 0.0f);
  s.SetMasterVolume(std::nanf(""));
  EXPECT_EQ(s.MasterVolume(), 0.0f) << "a nonsense volume is silence, not noise";
}

TEST(SynthTest, CuesRingAndEnd) {
  for (Cue cue : {Cue::ButtonClick, Cue::IndicatorClick, Cue::PayoutChime}) {
    Synth s(48000);
    s.Play(cue);
    std::vector<float> out = Render(s, 1.5);
    EXPECT_GT(Peak(out), 0.05f) << int(cue);
    EXPECT_LT(Peak(out, size_t(1.2 * 48000)), 1e-3f) << int(cue);
  }
}

// The audio device is paused while the synthesizer is silent: it must say
// silent only when every sample would be 0, and not while a sound fades out.
TEST(SynthTest, SilentOnlyWhileNothingSounds) {
  Synth s(48000);
  EXPECT_TRUE(s.Silent());
  s.Play(Cue::ButtonClick);
  EXPECT_FALSE(s.Silent());
  Render(s, 0.1);
  EXPECT_TRUE(s.Silent());

  s.SetEngine(true, 1200);
  EXPECT_FALSE(s.Silent());
  Render(s, 0.5);
  s.SetEngine(false, 0);
  EXPECT_FALSE(s.Silent()) << "the engine note fades out";
  // Only 960 samples, so the fade is caught while it is still audible.
  std::vector<float> fading = Render(s, 0.02);
  EXPECT_GT(Peak(fading), 1e-3f);
  Render(s, 1.0);
  EXPECT_TRUE(s.Silent());
  EXPECT_EQ(Peak(Render(s, 0.1)), 0.0f);

  s.SetHorn(true);
  EXPECT_FALSE(s.Silent());
  Render(s, 0.2);
  s.SetHorn(false);
  Render(s, 1.0);
  EXPECT_TRUE(s.Silent());
}

}  // namespace
}  // namespace engine::platform

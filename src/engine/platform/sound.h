// The game's sound: what game code calls to make a noise. Works without an
// audio device (headless runs, machines without sound): nothing is heard,
// but the volume and what was asked for are kept.
#pragma once

#include "engine/platform/synth.h"

namespace engine::platform {

class Sound {
 public:
  static void Play(Cue cue);
  static void SetEngine(bool running, float rpm);
  static void SetHorn(bool held);
  // 0..1, heard from the next audio buffer on (a few milliseconds).
  static void SetMasterVolume(float volume);
  static float MasterVolume();
  // How often a cue was played since start (for tests and the console).
  static int TimesPlayed(Cue cue);
  static bool HasDevice();

  // The synthesizer the audio device plays.
  static Synth& Shared();
  static void SetHasDevice(bool has);
};

}  // namespace engine::platform

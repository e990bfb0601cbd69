// The game's sound: what game code calls to make a noise. The platform plugs
// in what makes it heard (its synthesizer on the audio device); without one
// (headless runs, machines without sound) nothing is heard, but what was
// asked for is still counted.
#pragma once

namespace engine::device {

enum class Cue { ButtonClick, IndicatorClick, PayoutChime };

class Sound {
 public:
  // What turns the calls into sound: the platform's synthesizer.
  class Output {
   public:
    virtual ~Output() = default;
    virtual void Play(Cue cue) = 0;
    virtual void SetEngine(bool running, float rpm) = 0;
    virtual void SetHorn(bool held) = 0;
  };

  static void Play(Cue cue);
  static void SetEngine(bool running, float rpm);
  static void SetHorn(bool held);
  // How often a cue was played since start (for tests and the console).
  static int TimesPlayed(Cue cue);
  // Whether an audio device plays the output.
  static bool HasDevice();

  // Filled by the platform. The caller keeps `output` alive while it is set;
  // null: nothing is heard.
  static void SetOutput(Output* output);
  static void SetHasDevice(bool has);
};

}  // namespace engine::device

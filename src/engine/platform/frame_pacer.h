// How long a windowed frame lasts. While frames change the screen the loop
// runs at the full rate; once several frames in a row drew nothing it slows
// to an idle rate until one draws again. Waiting for input wakes the loop at
// once whatever the rate, so a press is answered without delay. An idle frame
// also ends when a timed wait of the game's is due (a scene switch after a
// pause, a blinking marker), so that step comes on time.
#pragma once

#include <limits>

namespace engine::platform {

class FramePacer {
 public:
  explicit FramePacer(double maxFramesPerSecond, double idleFramesPerSecond = 10, int idleAfterFrames = 8);

  // Seconds the frame just run may last in all, given whether it drew and
  // how soon the game has a timed step due (never sooner than the full rate).
  double FrameSeconds(bool drew, double secondsToTimedStep = std::numeric_limits<double>::infinity());
  bool Idle() const { return undrawn_ >= idleAfter_; }

 private:
  double busy_, idle_;
  int idleAfter_;
  int undrawn_ = 0;
};

}  // namespace engine::platform

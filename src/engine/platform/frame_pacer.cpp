#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine::platform {

FramePacer::FramePacer(double maxFramesPerSecond, double idleFramesPerSecond, int idleAfterFrames)
    : busy_(1.0 / std::max(1.0, maxFramesPerSecond)),
      idle_(std::max(busy_, 1.0 / std::max(1.0, idleFramesPerSecond))),
      idleAfter_(std::max(1, idleAfterFrames)) {}

double FramePacer::FrameSeconds(bool drew, double secondsToTimedStep) {
  undrawn_ = drew ? 0 : std::min(undrawn_ + 1, idleAfter_);
  // A millisecond past the step, so the frame that wakes finds it due.
  constexpr double kPast = 0.001;
  return std::clamp(secondsToTimedStep + kPast, busy_, Idle() ? idle_ : busy_);
}

}  // namespace engine::platform

/*
 * Chooses forward gears by engine speed, worked out from the wheels' speed and the total ratio.
 * Update moves at most one gear per call and then waits out the shift time, while Select changes
 * gear without starting a shift.
 */
#include "vehicle/gearbox.h"

#include <stdexcept>
#include <string>

namespace vehicle {

Gearbox::Gearbox(std::vector<float> forwardRatios, float reverseRatio, float finalDrive, float shiftSeconds)
    : ratios_(std::move(forwardRatios)), reverse_(reverseRatio), final_(finalDrive), shiftSeconds_(shiftSeconds) {
  if (ratios_.empty()) throw std::invalid_argument("a gearbox needs a forward gear");
}

void Gearbox::Select(int gear) {
  if (gear < -1 || gear >= ForwardGears())
    throw std::out_of_range("gear " + std::to_string(gear) + " does not exist (-1 reverse, 0.." +
                            std::to_string(ForwardGears() - 1) + " forward)");
  gear_ = gear;
}

float Gearbox::RatioOf(int gear) const { return (gear < 0 ? reverse_ : ratios_.at(size_t(gear))) * final_; }

void Gearbox::Update(double dt, float wheelRpm, float upshiftRpm, float downshiftRpm) {
  if (shiftLeft_ > 0) {
    // The call that uses up the last of the shift time returns too, so the next gear is judged on
    // the call after it.
    shiftLeft_ -= dt;
    return;
  }
  if (gear_ < 0) return;
  float rpm = wheelRpm * Ratio();
  if (rpm > upshiftRpm && gear_ + 1 < ForwardGears()) {
    ++gear_;
    BeginShift();
  } else if (rpm < downshiftRpm && gear_ > 0) {
    // Drop only as far as the lower gear keeps the engine below the upshift point.
    if (wheelRpm * RatioOf(gear_ - 1) < upshiftRpm * 0.95f) {
      // The 5% margin keeps the box from hunting: with an upshift at 2000 rpm, a drop that would
      // bring the engine to 1950 is refused, as a slight gain in speed would shift it back up.
      --gear_;
      BeginShift();
    }
  }
}

}  // namespace vehicle

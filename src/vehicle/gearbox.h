// An automatic gearbox: forward gears chosen by engine speed, a reverse gear
// chosen on demand, and a short power cut while a shift is under way.
// Gear -1 is reverse, 0 the first forward gear.
#pragma once

#include <vector>

namespace vehicle {

class Gearbox {
 public:
  Gearbox(std::vector<float> forwardRatios, float reverseRatio, float finalDrive, float shiftSeconds);

  int Gear() const { return gear_; }
  int ForwardGears() const { return int(ratios_.size()); }
  bool Reverse() const { return gear_ < 0; }
  // Selects a gear at once; throws std::out_of_range outside -1..ForwardGears()-1.
  void Select(int gear);
  // Starts a shift: no drive until it completes.
  void BeginShift() { shiftLeft_ = shiftSeconds_; }
  bool Shifting() const { return shiftLeft_ > 0; }
  // Wheel-to-engine ratio of the current gear, including the final drive.
  float Ratio() const { return RatioOf(gear_); }
  float RatioOf(int gear) const;

  // Picks the forward gear for the driven wheels' speed (revolutions per
  // minute). Reverse is kept until another gear is selected.
  void Update(double dt, float wheelRpm, float upshiftRpm, float downshiftRpm);

 private:
  std::vector<float> ratios_;
  float reverse_;
  float final_;
  float shiftSeconds_;
  double shiftLeft_ = 0;
  int gear_ = 0;
};

}  // namespace vehicle

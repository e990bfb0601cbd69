// The fuel tank: level and capacity in litres, drained by the engine.
#pragma once

namespace vehicle {

class FuelTank {
 public:
  // Throws std::invalid_argument unless the capacity is positive. Starts full.
  explicit FuelTank(float capacityLitres);

  float Level() const { return float(level_); }
  // Clamped to 0..capacity; a value that is not a number is refused
  // (std::invalid_argument) and the level kept.
  void SetLevel(float litres);
  float Capacity() const { return capacity_; }
  bool Empty() const { return level_ <= 0; }

  // Below this share of the capacity the dashboard's low-fuel lamp lights.
  static constexpr float kLowShare = 0.15f;
  bool Low() const { return level_ < double(capacity_ * kLowShare); }

  // Litres an hour a running engine rated `ratedKw` burns while it delivers
  // `deliveredKw` (its load: throttle at the engine's speed): a little at
  // idle, in step with the load above it, a share more with a coupled
  // trailer behind.
  static float LitresPerHour(float ratedKw, float deliveredKw, bool towing);
  // Burns fuel for `seconds` at `litresPerHour`.
  void Burn(double seconds, float litresPerHour);

  // The tank is in the game's units: a full one of the starting truck lasts
  // about one and a half of the longest jobs at the autopilot's pace.
  static constexpr float kLitresPerKwh = 1.46f;
  static constexpr float kIdleShare = 0.04f;  // of the rated power, burnt at idle
  static constexpr float kTowing = 1.25f;

 private:
  float capacity_;
  double level_;  // a step's idle use is below a float's resolution at a full tank
};

}  // namespace vehicle

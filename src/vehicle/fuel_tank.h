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

  // Burns fuel for `seconds` at `powerKw` (idle use included while running).
  void Burn(double seconds, float powerKw);

  static constexpr float kIdleLitresPerHour = 2.5f;
  static constexpr float kLitresPerKwh = 0.25f;

 private:
  float capacity_;
  double level_;  // a step's idle use is below a float's resolution at a full tank
};

}  // namespace vehicle

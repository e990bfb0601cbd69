/*
 * Keeps a fuel level between zero and the capacity: LitresPerHour turns engine power into a rate,
 * and Burn takes that rate over a stretch of time off the level.
 */
#include "vehicle/fuel_tank.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vehicle {

FuelTank::FuelTank(float capacityLitres) : capacity_(capacityLitres), level_(capacityLitres) {
  if (!std::isfinite(capacityLitres) || capacityLitres <= 0)
    throw std::invalid_argument("the fuel tank's capacity must be positive, got " + std::to_string(capacityLitres));
}

void FuelTank::SetLevel(float litres) {
  // std::clamp would let a NaN through, and Empty and Low would then both answer false.
  if (std::isnan(litres)) throw std::invalid_argument("the fuel level must be a number");
  level_ = std::clamp(litres, 0.0f, capacity_);
}

float FuelTank::LitresPerHour(float ratedKw, float deliveredKw, bool towing) {
  // Negative powers count as zero. Rated 300 kW, delivering 100 kW and towing: 0.04 * 300 + 100 =
  // 112 kW, times 1.46 * 1.25 is about 204 litres an hour.
  float kw = kIdleShare * std::max(0.0f, ratedKw) + std::max(0.0f, deliveredKw);
  return kw * kLitresPerKwh * (towing ? kTowing : 1.0f);
}

void FuelTank::Burn(double seconds, float litresPerHour) {
  double litres = seconds / 3600.0 * std::max(0.0f, litresPerHour);
  level_ = std::max(0.0, level_ - litres);
}

}  // namespace vehicle

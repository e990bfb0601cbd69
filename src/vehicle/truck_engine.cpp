#include "vehicle/truck_engine.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

TruckEngine::TruckEngine(float powerKw, float torqueNm, float idleRpm, float maxRpm)
    : power_(powerKw), torque_(torqueNm), idle_(idleRpm), max_(maxRpm) {}

void TruckEngine::Update(double dt, float gearedRpm, float throttle) {
  float target = 0;
  if (running_) {
    float launch = idle_ + (idle_ * 1.6f - idle_) * std::clamp(throttle, 0.0f, 1.0f);
    target = std::clamp(std::max(gearedRpm, launch), idle_, max_ * 1.02f);
  }
  // The flywheel follows within a few tenths of a second.
  float k = float(1 - std::exp(-dt / 0.15));
  rpm_ += (target - rpm_) * k;
  if (!running_ && rpm_ < 1) rpm_ = 0;
  // Warm-up toward a running temperature that rises with load; cools when off.
  float load = running_ ? std::clamp(throttle, 0.0f, 1.0f) : 0;
  float heatTarget = running_ ? 0.5f + 0.2f * load * (rpm_ / max_) : 0.0f;
  float tau = running_ ? 90.0f : 240.0f;
  heat_ += (heatTarget - heat_) * float(1 - std::exp(-dt / tau));
}

float TruckEngine::Torque(float throttle) const {
  if (!running_ || rpm_ >= max_) return 0;
  float t = std::clamp(throttle, 0.0f, 1.0f);
  // Flat from 45 % to 64 % of the rev range (1000 to 1400 of 2200 rpm),
  // lower at idle, falling toward the limiter.
  const float flatFrom = max_ * 0.455f, flatTo = max_ * 0.636f;
  float shape;
  if (rpm_ < flatFrom)
    shape = 0.65f + 0.35f * std::clamp((rpm_ - idle_) / (flatFrom - idle_), 0.0f, 1.0f);
  else if (rpm_ <= flatTo)
    shape = 1;
  else
    shape = 1 - 0.3f * std::clamp((rpm_ - flatTo) / (max_ - flatTo), 0.0f, 1.0f);
  float torque = torque_ * shape * t;
  float omega = std::max(rpm_, idle_) * 2 * 3.14159265f / 60;
  return std::min(torque, power_ * 1000 / omega);
}

float TruckEngine::PowerKw(float throttle) const {
  return Torque(throttle) * std::max(rpm_, idle_) * 2 * 3.14159265f / 60 / 1000;
}

}  // namespace vehicle

// Where the frame loop takes real time from. Windowed runs use the steady
// clock; tests and headless runs use a virtual clock they advance by hand.
#pragma once

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since some fixed point; never goes backwards.
  virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  double Now() const override;
};

class VirtualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds > 0 ? seconds : 0; }

 private:
  double now_ = 0;
};

}  // namespace engine

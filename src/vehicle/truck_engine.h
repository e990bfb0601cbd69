// The diesel engine: running or not, engine speed, the torque it gives at a
// throttle, and how warm it is.
#pragma once

namespace vehicle {

class TruckEngine {
 public:
  TruckEngine(float powerKw, float torqueNm, float idleRpm, float maxRpm);

  bool Running() const { return running_; }
  void SetRunning(bool running) { running_ = running; }
  float Rpm() const { return rpm_; }
  // 0 cold … 1 at the top of the gauge; about 0.55 when warm at cruise.
  float Heat() const { return heat_; }
  float IdleRpm() const { return idle_; }
  float MaxRpm() const { return max_; }

  // Engine speed from the driven wheels through the gearbox; below idle the
  // clutch slips and the engine holds between idle and a launch speed.
  void Update(double dt, float geared_rpm, float throttle);
  // Torque at the flywheel (Nm) for a throttle of 0..1 at the current speed,
  // limited by the rated power; 0 when stopped or at the limiter.
  float Torque(float throttle) const;
  // Power being delivered for a throttle, kW.
  float PowerKw(float throttle) const;

 private:
  float power_, torque_, idle_, max_;
  bool running_ = false;
  float rpm_ = 0;
  float heat_ = 0;
};

}  // namespace vehicle

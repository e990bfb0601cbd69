// An autopilot for tests, benchmarks and demos: steers along waypoints (pure
// pursuit) at a target speed, forward, or backward over waypoints marked for
// reversing, and brakes to a stop at the last one unless it loops, then
// holds the truck there on the brakes until it is given new waypoints.
// Engaged, it drives through the vehicle's DrivingControls.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "vehicle/drive_input.h"

namespace vehicle {

struct Waypoint {
  engine::Vec3 position;
  bool reverse = false;  // reach this one backing up
};

class Autopilot : public engine::Component, public DriveInputSource {
 public:
  void SetWaypoints(std::vector<Waypoint> waypoints);
  const std::vector<Waypoint>& Waypoints() const { return waypoints_; }
  float TargetSpeedKmh() const { return targetKmh_; }
  // Throws std::invalid_argument unless 0 < speed <= 90.
  void SetTargetSpeedKmh(float kmh);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  bool Engaged() const { return engaged_; }
  // Throws std::logic_error when engaging without waypoints or without
  // driving controls on the object.
  void SetEngaged(bool engaged);
  size_t Current() const { return current_; }
  bool Arrived() const { return arrived_; }
  // Metres to the nearest moving body (a car, another truck) in the way
  // ahead; a large number when the way is clear. The pilot brakes for it.
  float ClearAhead() const { return clearAhead_; }

  // Backing up after it stood stuck: the truck pressed on for a few seconds
  // without moving and nothing that moves stood in its way (a wall, a
  // kerbside house). It reverses a few metres straight back and tries again.
  bool Recovering() const { return recovering_; }

  static constexpr float kStuckSeconds = 4;
  static constexpr float kBackUpMetres = 6;

  DriveInput Read() const override { return command_; }

  void OnFixedStep() override;
  void OnDisabled() override;

 private:
  std::vector<Waypoint> waypoints_;
  float targetKmh_ = 30;
  bool loop_ = false;
  bool engaged_ = false;
  bool arrived_ = false;
  float clearAhead_ = 1e9f;
  float ObstacleAhead(engine::Vec3 toward, float reach) const;
  bool BackUp(float dt);
  float stuckSeconds_ = 0;
  bool recovering_ = false;
  float recoverySeconds_ = 0;
  engine::Vec3 stuckAt_;
  size_t current_ = 0;
  DriveInput command_;
};

}  // namespace vehicle

// A traffic car: a kinematic body driven along its lane. It cruises at its
// own speed, slows to keep its distance from the car ahead, and stops while
// the player's truck or trailer stands in its way. At the lane's end it
// starts over at the beginning, once the truck is clear of it.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace scenery {

class TrafficLane;

class TrafficCar : public engine::Component {
 public:
  TrafficCar(std::shared_ptr<TrafficLane> lane, float startDistance, float cruiseKmh, float length = 4.5f);

  static constexpr float kFollowGap = 18;     // bumper to bumper, metres, at which a car stops behind another
  static constexpr float kSlowGap = 45;       // and from which it starts to slow down
  static constexpr float kLookAhead = 30;     // how far ahead it watches for the truck
  static constexpr float kHalfLaneWidth = 2.5f;
  static constexpr float kAccel = 2.0f;       // m/s²
  static constexpr float kBrake = 7.0f;
  // How far the truck and trailer must be from the lane's start before a car
  // at the lane's end starts over there.
  static constexpr float kStartClearance = 12;
  static constexpr float kStartLookAheadSeconds = 4;  // and where the truck will be so soon

  float Distance() const { return distance_; }
  float SpeedMs() const { return speed_; }
  float CruiseKmh() const { return cruiseKmh_; }
  float Length() const { return length_; }
  const TrafficLane& Lane() const { return *lane_; }
  // Why it is slower than cruising now: 0 free, 1 behind a car, 2 the truck.
  int Holding() const { return holding_; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFixedStep() override;

 private:
  float TruckGap() const;
  bool LaneStartClear() const;
  void Place();

  std::shared_ptr<TrafficLane> lane_;
  float distance_;
  float cruiseKmh_;
  float length_;
  float speed_ = 0;
  int holding_ = 0;
};

}  // namespace scenery

// A traffic car: a kinematic body driven along its lane. It cruises at its
// own speed, slows to keep its distance from the car ahead, and stops while
// the player's truck or trailer stands in its way. A truck that closes in on
// its front makes it back away along its lane, and one that keeps it standing
// for a few seconds makes it give up and start its lane over, so it never
// stands pinned against the truck. At the lane's end it starts over at the
// beginning, once the truck is clear of it.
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
  // Nearer than this to the truck's body in front, it backs away.
  static constexpr float kBackOffGap = 2.5f;
  static constexpr float kBackOffSpeed = 3.5f;  // m/s, or a little faster than the truck comes on
  static constexpr float kMaxBackOffSpeed = 9;
  static constexpr float kBackRoom = 2;         // it keeps this much room behind it when backing
  // Standing this long for the truck close in front, it starts its lane over,
  // when the truck is at least kUnseenStart from the lane's start.
  static constexpr float kGiveUpSeconds = 5;
  static constexpr float kGiveUpNear = 12;
  static constexpr float kUnseenStart = 120;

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
  struct TruckGaps {
    float ahead;   // from the front bumper forward to the truck or trailer
    float behind;  // from the rear bumper back to them
    float closing;  // how fast the truck comes toward the car along its lane, m/s
  };
  TruckGaps TruckGap() const;
  bool LaneStartClear() const;
  bool CanStartOverNow() const;
  void Place();

  std::shared_ptr<TrafficLane> lane_;
  float distance_;
  float cruiseKmh_;
  float length_;
  float speed_ = 0;
  int holding_ = 0;
  float blockedSeconds_ = 0;
};

}  // namespace scenery

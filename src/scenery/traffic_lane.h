// One lane of traffic: a path in driving order, measured along its length,
// and the cars driving it, so each car can find the one ahead of it. A car
// that reaches the end of the lane starts again at its beginning.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace scenery {

class TrafficCar;

class TrafficLane {
 public:
  // Throws std::invalid_argument for fewer than two points or no length.
  explicit TrafficLane(std::vector<engine::Vec3> points);

  float Length() const { return arc_.back(); }
  // The point `distance` metres along the lane (wrapped into the lane).
  engine::Vec3 PointAt(float distance) const;
  // The lane's direction there (unit, in the ground plane).
  engine::Vec3 DirectionAt(float distance) const;
  float Wrap(float distance) const;

  void Join(TrafficCar* car);
  void Leave(TrafficCar* car);
  const std::vector<TrafficCar*>& Cars() const { return cars_; }
  // Distance from `distance` forward to the nearest other car on the lane
  // (bumper to bumper is the caller's business); a large number if alone.
  float GapAhead(const TrafficCar* self, float distance) const;
  // Bumper to bumper back to the nearest car behind `self`, not counting
  // round the lane's end (a car there starts over, it does not follow).
  float GapBehind(const TrafficCar* self) const;

 private:
  size_t Segment(float distance) const;
  std::vector<engine::Vec3> points_;
  std::vector<float> arc_;
  std::vector<TrafficCar*> cars_;
};

}  // namespace scenery

/*
 * Measures a path by running distance from its first point and treats it as a ring. The
 * constructor tabulates the distance at each point; PointAt and DirectionAt wrap a distance, find
 * its segment in that table and work from the segment's two ends. Cars are held as plain pointers
 * that the lane never deletes, so a car must Leave before it is destroyed.
 */
#include "scenery/traffic_lane.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "scenery/traffic_car.h"

namespace scenery {

using engine::Vec3;

TrafficLane::TrafficLane(std::vector<Vec3> points) : points_(std::move(points)) {
  if (points_.size() < 2) throw std::invalid_argument("a traffic lane needs two points or more");
  arc_.push_back(0);
  for (size_t i = 1; i < points_.size(); ++i) arc_.push_back(arc_.back() + engine::Distance(points_[i - 1], points_[i]));
  // Wrap divides by the length, so it has to be above zero.
  if (arc_.back() <= 0) throw std::invalid_argument("a traffic lane needs a length");
}

float TrafficLane::Wrap(float d) const {
  float l = Length();
  // fmod keeps the sign: on a lane of 100 metres, -30 stays -30 here and becomes 70 below.
  d = std::fmod(d, l);
  return d < 0 ? d + l : d;
}

size_t TrafficLane::Segment(float d) const {
  auto it = std::upper_bound(arc_.begin(), arc_.end(), d);
  size_t i = it == arc_.begin() ? 0 : size_t(it - arc_.begin()) - 1;
  // A distance equal to the full length would otherwise give the last point, which starts no
  // segment.
  return std::min(i, points_.size() - 2);
}

Vec3 TrafficLane::PointAt(float d) const {
  d = Wrap(d);
  size_t i = Segment(d);
  float len = arc_[i + 1] - arc_[i];
  float t = len > 0 ? (d - arc_[i]) / len : 0;
  return engine::Lerp(points_[i], points_[i + 1], t);
}

Vec3 TrafficLane::DirectionAt(float d) const {
  size_t i = Segment(Wrap(d));
  Vec3 v = points_[i + 1] - points_[i];
  v.y = 0;
  return v.Normalized();
}

void TrafficLane::Join(TrafficCar* car) {
  if (std::find(cars_.begin(), cars_.end(), car) == cars_.end()) cars_.push_back(car);
}

void TrafficLane::Leave(TrafficCar* car) { std::erase(cars_, car); }

float TrafficLane::GapAhead(const TrafficCar* self, float distance) const {
  float best = std::numeric_limits<float>::max();
  for (const TrafficCar* c : cars_) {
    if (c == self) continue;
    // Wrapping counts round the lane's end: from 90 to a car at 10 on 100 metres is 20.
    float gap = Wrap(c->Distance() - distance);
    best = std::min(best, gap);
  }
  return best;
}

float TrafficLane::GapBehind(const TrafficCar* self) const {
  float best = std::numeric_limits<float>::max();
  for (const TrafficCar* c : cars_) {
    if (c == self || c->Distance() > self->Distance()) continue;
    best = std::min(best, self->Distance() - c->Distance() - (self->Length() + c->Length()) * 0.5f);
  }
  return best;
}

}  // namespace scenery

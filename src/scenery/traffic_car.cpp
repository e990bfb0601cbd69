#include "scenery/traffic_car.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "scenery/traffic_lane.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/vehicle_controller.h"

namespace scenery {

using engine::Vec3;

namespace {
constexpr float kTruckHalfLength = 4.5f;
constexpr float kTrailerHalfLength = 7.0f;
}  // namespace

TrafficCar::TrafficCar(std::shared_ptr<TrafficLane> lane, float startDistance, float cruiseKmh, float length)
    : lane_(std::move(lane)), distance_(lane_->Wrap(startDistance)), cruiseKmh_(cruiseKmh), length_(length) {
  speed_ = cruiseKmh_ / 3.6f;
}

void TrafficCar::OnEnabled() {
  lane_->Join(this);
  Place();
}

void TrafficCar::OnDisabled() { lane_->Leave(this); }

float TrafficCar::TruckGap() const {
  float best = std::numeric_limits<float>::max();
  Vec3 here = lane_->PointAt(distance_);
  Vec3 ahead = lane_->DirectionAt(distance_);
  Vec3 side{ahead.z, 0, -ahead.x};
  auto consider = [&](Vec3 p) {
    Vec3 d = p - here;
    float along = engine::Dot(d, ahead) - length_ * 0.5f;
    float across = std::abs(engine::Dot(d, side));
    // Ahead of the front bumper only: a truck beside the car, or behind it,
    // does not hold it up (it waits for the car instead).
    if (along > -0.5f && along < kLookAhead && across < kHalfLaneWidth + 1.3f) best = std::min(best, std::max(0.0f, along));
  };
  // The body's length in points a few metres apart, so a truck standing
  // across the lane is seen by its nose or its tail, not only its middle.
  auto body = [&](const engine::GameObject& o, float halfLength) {
    Vec3 f = o.Forward();
    f.y = 0;
    for (float k = -halfLength; k <= halfLength + 0.01f; k += halfLength / 3) consider(o.Position() + f * k);
  };
  if (vehicle::VehicleController* truck = vehicle::ActiveVehicle()) {
    body(truck->Object(), kTruckHalfLength);
    // Where the truck's nose will be in a moment and a half: a car gives way
    // to a truck about to pull into its lane rather than run into its side.
    Vec3 f = truck->Object().Forward();
    f.y = 0;
    Vec3 nose = truck->Object().Position() + f * kTruckHalfLength;
    consider(nose + f * (truck->SignedSpeed() / 3.6f * 1.5f));
    if (vehicle::TrailerController* trailer = truck->Trailer()) body(trailer->Object(), kTrailerHalfLength);
  }
  return best;
}

bool TrafficCar::LaneStartClear() const {
  vehicle::VehicleController* truck = vehicle::ActiveVehicle();
  if (!truck) return true;
  Vec3 start = lane_->PointAt(0);
  auto clear = [&](const engine::GameObject& o, float halfLength) {
    Vec3 f = o.Forward();
    f.y = 0;
    for (float k = -halfLength; k <= halfLength + 0.01f; k += halfLength / 3) {
      Vec3 d = o.Position() + f * k - start;
      d.y = 0;
      if (d.Length() < kStartClearance) return false;
    }
    return true;
  };
  if (!clear(truck->Object(), kTruckHalfLength)) return false;
  if (vehicle::TrailerController* trailer = truck->Trailer(); trailer && !clear(trailer->Object(), kTrailerHalfLength))
    return false;
  // Nor where the truck's nose will be in the next few seconds: a car must
  // not appear in front of a truck that could no longer stop for it.
  Vec3 f = truck->Object().Forward();
  f.y = 0;
  float v = truck->SignedSpeed() / 3.6f;
  Vec3 nose = truck->Object().Position() + f * (v >= 0 ? kTruckHalfLength : -kTruckHalfLength);
  for (float t = 0.5f; t <= kStartLookAheadSeconds + 0.01f; t += 0.5f) {
    Vec3 d = nose + f * (v * t) - start;
    d.y = 0;
    if (d.Length() < kStartClearance) return false;
  }
  return true;
}

void TrafficCar::OnFixedStep() {
  const float step = float(engine::time::FixedStep());
  float cruise = cruiseKmh_ / 3.6f;
  float target = cruise;
  holding_ = 0;
  float carGap = lane_->GapAhead(this, distance_) - length_;
  if (carGap < kSlowGap) {
    float share = std::clamp((carGap - kFollowGap) / (kSlowGap - kFollowGap), 0.0f, 1.0f);
    if (share * cruise < target) {
      target = share * cruise;
      holding_ = 1;
    }
  }
  float truckGap = TruckGap();
  if (truckGap < kLookAhead) {
    float share = std::clamp((truckGap - 6) / (kLookAhead - 6), 0.0f, 1.0f);
    if (share * cruise <= target) {
      target = share * cruise;
      holding_ = 2;
    }
  }
  if (speed_ < target)
    speed_ = std::min(target, speed_ + kAccel * step);
  else
    speed_ = std::max(target, speed_ - kBrake * step);
  // Close behind something: stand still at once rather than creep into it.
  if (target == 0 && (carGap < kFollowGap * 0.5f || truckGap < 3)) speed_ = 0;
  float next = distance_ + speed_ * step;
  if (next >= lane_->Length()) {
    // Past its lane's end the car starts over at the beginning: a jump, not
    // a drive. Landing a body on the truck would fling it away, so it waits
    // at the end while the truck or trailer stands at the lane's start.
    if (!LaneStartClear()) {
      speed_ = 0;
      holding_ = 2;
      next = std::max(distance_, lane_->Length() - 0.01f);
    }
  }
  distance_ = lane_->Wrap(next);
  Place();
}

void TrafficCar::Place() {
  Vec3 p = lane_->PointAt(distance_);
  Vec3 d = lane_->DirectionAt(distance_);
  Object().SetPositionAndRotation(p, engine::Quat::LookRotation(d));
}

}  // namespace scenery

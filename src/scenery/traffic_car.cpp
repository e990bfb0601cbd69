#include "scenery/traffic_car.h"

#include <algorithm>
#include <cmath>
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

// The ground rectangle a vehicle's boxes cover, in its own frame.
struct Footprint {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

Footprint FootprintOf(const vehicle::VehicleLook& look, float fallbackHalfLength) {
  if (look.boxes.empty()) return {-1.25f, 1.25f, -fallbackHalfLength, fallbackHalfLength};
  Footprint f{1e9f, -1e9f, 1e9f, -1e9f};
  for (const vehicle::BoxLook& b : look.boxes) {
    f.minX = std::min(f.minX, b.center.x - b.halfExtents.x);
    f.maxX = std::max(f.maxX, b.center.x + b.halfExtents.x);
    f.minZ = std::min(f.minZ, b.center.z - b.halfExtents.z);
    f.maxZ = std::max(f.maxZ, b.center.z + b.halfExtents.z);
  }
  return f;
}

// Points on the rectangle's outline no more than a metre apart, in the world:
// a truck standing across a lane meets a car with its side, not its middle.
template <typename Fn>
void ForOutline(const engine::GameObject& o, const Footprint& fp, Fn&& fn) {
  Vec3 f = o.Forward(), r = o.Right();
  f.y = 0;
  r.y = 0;
  Vec3 c = o.Position();
  auto at = [&](float x, float z) { fn(c + r * x + f * z); };
  int nx = std::max(1, int(std::ceil(fp.maxX - fp.minX)));
  int nz = std::max(1, int(std::ceil(fp.maxZ - fp.minZ)));
  for (int i = 0; i <= nx; ++i) {
    float x = fp.minX + (fp.maxX - fp.minX) * float(i) / float(nx);
    at(x, fp.minZ);
    at(x, fp.maxZ);
  }
  for (int i = 1; i < nz; ++i) {
    float z = fp.minZ + (fp.maxZ - fp.minZ) * float(i) / float(nz);
    at(fp.minX, z);
    at(fp.maxX, z);
  }
}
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

TrafficCar::TruckGaps TrafficCar::TruckGap() const {
  TruckGaps gaps{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0};
  Vec3 here = lane_->PointAt(distance_);
  Vec3 ahead = lane_->DirectionAt(distance_);
  Vec3 side{ahead.z, 0, -ahead.x};
  auto consider = [&](Vec3 p) {
    Vec3 d = p - here;
    d.y = 0;
    float along = engine::Dot(d, ahead);
    if (std::abs(engine::Dot(d, side)) >= kHalfLaneWidth + 0.3f) return;
    // Ahead of the front bumper, or behind the rear one: a truck beside the
    // car does not hold it up (it waits for the car instead).
    float front = along - length_ * 0.5f, back = -along - length_ * 0.5f;
    if (front > -0.5f && front < kLookAhead) gaps.ahead = std::min(gaps.ahead, std::max(0.0f, front));
    if (back > -0.5f && back < kLookAhead) gaps.behind = std::min(gaps.behind, std::max(0.0f, back));
  };
  if (vehicle::VehicleController* truck = vehicle::ActiveVehicle()) {
    const engine::GameObject& o = truck->Object();
    Footprint fp = FootprintOf(truck->Spec().look, kTruckHalfLength);
    ForOutline(o, fp, consider);
    // Where the truck's nose will be in a moment and a half: a car gives way
    // to a truck about to pull into its lane rather than run into its side.
    Vec3 f = o.Forward(), r = o.Right();
    f.y = 0;
    r.y = 0;
    Vec3 reach = f * (truck->SignedSpeed() / 3.6f * 1.5f);
    gaps.closing = -engine::Dot(f, ahead) * truck->SignedSpeed() / 3.6f;
    for (float x : {fp.minX, 0.0f, fp.maxX}) consider(o.Position() + f * fp.maxZ + r * x + reach);
    if (vehicle::TrailerController* trailer = truck->Trailer())
      ForOutline(trailer->Object(), FootprintOf(trailer->Spec().look, kTrailerHalfLength), consider);
  }
  return gaps;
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

bool TrafficCar::CanStartOverNow() const {
  vehicle::VehicleController* truck = vehicle::ActiveVehicle();
  if (truck) {
    Vec3 d = truck->Object().Position() - lane_->PointAt(0);
    d.y = 0;
    if (d.Length() < kUnseenStart) return false;
  }
  // Nor onto another car near the start.
  for (const TrafficCar* c : lane_->Cars())
    if (c != this && c->Distance() < c->Length() * 0.5f + length_ + kFollowGap) return false;
  return LaneStartClear();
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
  TruckGaps truckGaps = TruckGap();
  float truckGap = truckGaps.ahead;
  if (truckGap < kLookAhead) {
    float share = std::clamp((truckGap - 6) / (kLookAhead - 6), 0.0f, 1.0f);
    if (share * cruise <= target) {
      target = share * cruise;
      holding_ = 2;
    }
  }
  // The truck right against its front: back away along the lane while there
  // is room behind, rather than stand there to be pushed into.
  bool roomBehind = distance_ > kBackRoom && truckGaps.behind > kBackRoom + 1 &&
                    lane_->GapBehind(this) > kBackRoom + std::max(0.0f, -speed_) * 0.5f;
  if (truckGap < kBackOffGap && roomBehind)
    target = -std::min(kMaxBackOffSpeed, std::max(kBackOffSpeed, truckGaps.closing + 1));
  if (speed_ < target)
    speed_ = std::min(target, speed_ + kAccel * step);
  else
    speed_ = std::max(target, speed_ - kBrake * step);
  // Close behind something: stand still at once rather than creep into it.
  if (target == 0 && (carGap < kFollowGap * 0.5f || truckGap < 3)) speed_ = 0;
  if (speed_ < 0 && !roomBehind) speed_ = 0;
  // Held up by the truck close in front for a while, standing or backing
  // away: the truck is stuck there or parked, so the car gives up and starts
  // its lane over where the truck cannot see it appear.
  if (holding_ == 2 && truckGap < kGiveUpNear && speed_ < 0.5f)
    blockedSeconds_ += step;
  else
    blockedSeconds_ = 0;
  // Boxed in between a truck coming on and the car behind, it cannot wait.
  bool boxedIn = truckGap < kBackOffGap && truckGaps.closing > 0.5f && !roomBehind;
  if ((blockedSeconds_ > kGiveUpSeconds || boxedIn) && CanStartOverNow()) {
    blockedSeconds_ = 0;
    speed_ = 0;
    distance_ = 0;
    Place();
    return;
  }
  float next = std::max(0.0f, distance_ + speed_ * step);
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

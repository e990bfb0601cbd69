#include "vehicle/autopilot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/driving_controls.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle {

using engine::Vec3;

void Autopilot::SetWaypoints(std::vector<Waypoint> waypoints) {
  waypoints_ = std::move(waypoints);
  current_ = 0;
  arrived_ = false;
  recovering_ = false;
  stuckSeconds_ = 0;
}

void Autopilot::SetTargetSpeedKmh(float kmh) {
  if (!(kmh > 0 && kmh <= 90)) throw std::invalid_argument("the autopilot's target speed must be within 0..90 km/h");
  targetKmh_ = kmh;
}

void Autopilot::SetEngaged(bool engaged) {
  auto* controls = Object().GetComponent<DrivingControls>();
  if (engaged) {
    if (waypoints_.empty()) throw std::logic_error("the autopilot has no waypoints");
    if (!controls) throw std::logic_error("'" + Object().Name() + "' has no driving controls for the autopilot");
    // Start from the waypoint nearest ahead.
    Vec3 at = Object().Position();
    size_t best = 0;
    float bestD = 1e30f;
    for (size_t i = 0; i < waypoints_.size(); ++i) {
      Vec3 d = waypoints_[i].position - at;
      float dist = d.Length();
      if (engine::Dot(d, Object().Forward()) < 0 && !waypoints_[i].reverse) dist += 1000;
      if (dist < bestD) bestD = dist, best = i;
    }
    current_ = best;
    arrived_ = false;
    recovering_ = false;
    stuckSeconds_ = 0;
    controls->SetAutopilot(this);
  } else if (controls && controls->Autopilot() == this) {
    controls->SetAutopilot(nullptr);
  }
  engaged_ = engaged;
  command_ = {};
}

float Autopilot::ObstacleAhead(Vec3 toward, float reach) const {
  auto* world = Object().GetScene() ? Object().GetScene()->FindService<engine::physics::World>() : nullptr;
  auto* vehicle = Object().GetComponent<VehicleController>();
  if (!world || !vehicle) return 1e9f;
  const engine::GameObject* trailer = vehicle->Trailer() ? &vehicle->Trailer()->Object() : nullptr;
  const TruckSpec& spec = vehicle->Spec();
  toward.y = 0;
  if (toward.Length() < 1e-3f) return 1e9f;
  toward = toward.Normalized();
  Vec3 side{toward.z, 0, -toward.x};
  // Just ahead of the front bumper, over the front axle by about a wheel and a half.
  Vec3 nose = Object().TransformPoint({0, 1.0f, spec.axles.front().z + 1.8f});
  float best = 1e9f;
  for (float offset : {-1.1f, 0.0f, 1.1f}) {
    Vec3 from = nose + side * offset;
    auto hit = world->Raycast(from, from + toward * reach, &Object());
    if (!hit || !hit->object || hit->object == trailer || (trailer && hit->object->IsChildOf(*trailer))) continue;
    // Buildings, walls and the ground are the route's business, not traffic.
    auto* body = hit->object->GetComponent<engine::physics::RigidBody>();
    if (!body || body->Kind() == engine::physics::BodyKind::Static) continue;
    best = std::min(best, hit->distance);
  }
  return best;
}

// Straight back at a walking pace until the truck is kBackUpMetres from
// where it stuck (or a few seconds have gone by); false once done.
bool Autopilot::BackUp(float dt) {
  auto* vehicle = Object().GetComponent<VehicleController>();
  recoverySeconds_ += dt;
  Vec3 moved = Object().Position() - stuckAt_;
  moved.y = 0;
  if (moved.Length() >= kBackUpMetres || recoverySeconds_ > 3 * kStuckSeconds) {
    command_ = {};
    command_.brake = 1;
    if (std::abs(vehicle->SignedSpeed()) < 1) return false;
    return true;
  }
  command_ = {};
  float back = -vehicle->SignedSpeed() / 3.6f;
  if (back < -0.3f) command_.brake = 1;  // still rolling forward
  else command_.throttle = -std::clamp((1.5f - back) * 0.5f + 0.15f, 0.0f, 1.0f);
  return true;
}

void Autopilot::OnDisabled() {
  if (engaged_) SetEngaged(false);
}

void Autopilot::OnFixedStep() {
  auto* vehicle = Object().GetComponent<VehicleController>();
  if (!engaged_ || !vehicle || waypoints_.empty()) return;
  // Arrived, it holds the truck where it stopped until it gets new
  // waypoints: letting it roll would only send it circling back.
  if (arrived_ && !loop_) {
    command_ = {};
    command_.brake = 1;
    command_.handbrake = true;
    return;
  }
  const float dt = float(engine::time::FixedStep());
  if (recovering_) {
    if (BackUp(dt)) return;
    recovering_ = false;
    stuckSeconds_ = 0;
  }
  const TruckSpec& spec = vehicle->Spec();
  const float v = vehicle->SignedSpeed() / 3.6f;
  const bool reverse = waypoints_[current_].reverse;
  // Steer about the driven axles' middle, which follows the path.
  float rearZ = spec.axles.front().z - spec.Wheelbase();
  Vec3 ref = Object().TransformPoint({0, 0, rearZ});
  float lookahead = std::clamp(4.0f + 0.5f * std::abs(v), 6.0f, 18.0f);
  while (true) {
    Vec3 d = waypoints_[current_].position - ref;
    d.y = 0;
    bool last = current_ + 1 == waypoints_.size();
    if (d.Length() > lookahead || (last && !loop_)) break;
    if (waypoints_[(current_ + 1) % waypoints_.size()].reverse != reverse) break;
    current_ = (current_ + 1) % waypoints_.size();
  }
  // A waypoint the truck has run past, close by and behind it, is let go:
  // steering back to it would only circle it.
  while (!reverse && (loop_ || current_ + 1 < waypoints_.size()) &&
         waypoints_[(current_ + 1) % waypoints_.size()].reverse == reverse) {
    Vec3 local = Object().InverseTransformPoint(waypoints_[current_].position) - Vec3{0, 0, rearZ};
    local.y = 0;
    if (local.z >= 0 || local.Length() > 3 * lookahead) break;
    current_ = (current_ + 1) % waypoints_.size();
  }
  const Waypoint& target = waypoints_[current_];
  Vec3 to = target.position - ref;
  to.y = 0;
  float dist = to.Length();
  bool last = current_ + 1 == waypoints_.size() && !loop_;
  bool switching = !loop_ && current_ + 1 < waypoints_.size() && waypoints_[current_ + 1].reverse != reverse;
  if ((last || switching) && dist < 1.5f) {
    command_ = {};
    command_.brake = 1;
    if (last && std::abs(v) < 0.3f) {
      arrived_ = true;
      command_.handbrake = true;
    }
    if (switching && std::abs(v) < 0.3f) current_ = current_ + 1;
    return;
  }
  Vec3 local = Object().InverseTransformPoint(target.position) - Vec3{0, 0, rearZ};
  float alpha = std::atan2(local.x, reverse ? -local.z : local.z);
  float ld = std::max(dist, 1.0f);
  float delta = std::atan(2 * spec.Wheelbase() * std::sin(alpha) / ld) * engine::kRadToDeg;
  if (reverse) delta = -delta;
  float maxSteer = vehicle->MaxSteerAngle(vehicle->SignedSpeed());
  command_ = {};
  command_.steer = std::clamp(delta / maxSteer, -1.0f, 1.0f);

  float want = (reverse ? std::min(targetKmh_, 8.0f) : targetKmh_) / 3.6f;
  if (last || switching) want = std::min(want, std::sqrt(2 * 1.2f * std::max(0.0f, dist - 1.0f)) + 0.3f);
  // Brake for traffic in the way, to stand a few metres short of it.
  clearAhead_ = reverse ? 1e9f : ObstacleAhead(target.position - ref, 10 + v * v / (2 * 2.5f));
  if (clearAhead_ < 1e8f) want = std::min(want, std::sqrt(2 * 2.5f * std::max(0.0f, clearAhead_ - 4)));
  float speed = reverse ? -v : v;
  if (speed < -0.3f) {
    command_.brake = 1;  // rolling the wrong way
  } else if (want < 0.2f) {
    command_.brake = 1;  // standing short of the traffic ahead, not creeping into it
  } else if (speed > want + 0.8f) {
    command_.brake = std::clamp((speed - want) * 0.3f, 0.0f, 1.0f);
  } else {
    float t = std::clamp((want - speed) * 0.5f + 0.15f, 0.0f, 1.0f);
    command_.throttle = reverse ? -t : t;
  }
  // Pressing on forward and not moving, with no traffic to wait for.
  bool pressing = !reverse && command_.throttle > 0.5f && want > 1;
  if (pressing && std::abs(v) < 0.3f && clearAhead_ > 1e8f) stuckSeconds_ += dt;
  else stuckSeconds_ = 0;
  if (stuckSeconds_ > kStuckSeconds) {
    recovering_ = true;
    recoverySeconds_ = 0;
    stuckAt_ = Object().Position();
  }
}

}  // namespace vehicle

#include "vehicle/player_camera.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/camera_anchor.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle {

using engine::Quat;
using engine::Vec3;

namespace {
PlayerCamera* gActive = nullptr;

// The truck's front and rear from its look (boxes), with sensible bounds for
// a look that has none.
void TruckEnds(const TruckSpec& spec, float& front, float& rear, float& top) {
  front = spec.axles.front().z + 1.4f;
  rear = spec.axles.back().z - 1.0f;
  top = 3.6f;
  for (const BoxLook& b : spec.look.boxes) {
    front = std::max(front, b.center.z + b.halfExtents.z);
    rear = std::min(rear, b.center.z - b.halfExtents.z);
    top = std::max(top, b.center.y + b.halfExtents.y);
  }
}

// Pulling forward faster than this ends the views' turn to reversing.
constexpr float kStraighteningKmh = 12;
// How far behind a reversing trailer's tail the chase view aims, and the
// top view centres.
constexpr float kGroundBehindTail = 4;
constexpr float kTopPastTail = 6;
// How near the tail a point to back to must be for the chase view to turn to
// it, and how far from the ground behind the tail towards it the view aims.
constexpr float kBaySightReach = 40;
constexpr float kBayAimShare = 0.8f;

float WrapDegrees(float d) {
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}
}  // namespace

PlayerCamera::Rig PlayerCamera::MeasureRig(const VehicleController& v) {
  const engine::GameObject& truck = v.Object();
  float front = 0, rear = 0, top = 0;
  TruckEnds(v.Spec(), front, rear, top);
  Rig rig;
  rig.front = truck.TransformPoint({0, 0, front});
  rig.rear = truck.TransformPoint({0, 0, rear});
  rig.top = top;
  if (const TrailerController* t = v.Trailer()) {
    const TrailerSpec& ts = t->Spec();
    rig.rear = t->Object().TransformPoint({0, 0, -ts.halfLength});
    for (const BoxLook& b : ts.look.boxes) rig.top = std::max(rig.top, b.center.y + b.halfExtents.y);
    rig.top = std::max(rig.top, 4.0f);
    rig.trailer = &t->Object();
  }
  Vec3 along = rig.front - rig.rear;
  along.y = 0;
  rig.length = along.Length();
  rig.centre = (rig.front + rig.rear) * 0.5f;
  rig.yaw = rig.length > 0.1f ? std::atan2(along.x, along.z) * engine::kRadToDeg : truck.Rotation().Yaw();
  return rig;
}

PlayerCamera* PlayerCamera::Active() { return gActive; }

int PlayerCamera::CheckedMode(int mode) {
  if (mode < 0 || mode >= kCameraModeCount)
    throw std::out_of_range("camera mode " + std::to_string(mode) + " does not exist (0..8)");
  return mode;
}

void PlayerCamera::SetMode(CameraMode mode) { mode_ = CameraMode(CheckedMode(int(mode))); }

Vec3 PlayerCamera::FixedSpotFor(const Rig& rig, const Quat& heading) const {
  return rig.front + heading * Vec3{10, 0, 16 + rig.length} + Vec3{0, 3.0f, 0};
}

Vec3 PlayerCamera::OrbitEye(const Rig& rig) const {
  return rig.centre + Quat::AngleAxis(orbit_, Vec3::Up()) * Vec3{0, rig.top + 2.5f, -(0.6f * rig.length + 10)};
}

bool PlayerCamera::Useful(CameraMode mode) const {
  if (HungOnAnchor(mode)) return CameraAnchor::For(mode) != nullptr;
  VehicleController* v = ActiveVehicle();
  if (!v) return mode == CameraMode::TPS;
  engine::GameObject& truck = v->Object();
  const Rig rig = MeasureRig(*v);
  Vec3 eye;
  switch (mode) {
    case CameraMode::FIXED: eye = FixedSpotFor(rig, Quat::AngleAxis(truck.Rotation().Yaw(), Vec3::Up())); break;
    case CameraMode::CINEMATIC: eye = OrbitEye(rig); break;
    case CameraMode::TOP: eye = rig.centre + Vec3{0, 20 + 1.6f * rig.length, 0}; break;
    default: return true;  // on the truck itself
  }
  // Seen from off the truck, the view shows the rig when a line of sight
  // reaches some part of it: the cab, the trailer or the middle between
  // them. A lamp arm or a parked trailer's corner over one of them (the
  // middle of a jackknifed rig lies beside it) hides nothing; a roof or a
  // house over all of them does.
  const auto* world = v->Body().GetWorld();
  if (!world) return true;
  const engine::GameObject* trailer = v->Trailer() ? &v->Trailer()->Object() : nullptr;
  const Vec3 lift{0, 1.5f, 0};
  Vec3 targets[] = {rig.centre + lift, truck.Position() + lift, trailer ? trailer->Position() + lift : rig.centre + lift};
  for (const Vec3& target : targets) {
    auto hit = world->Raycast(eye, target, &truck);
    if (!hit || !hit->object) return true;
    if (trailer && (hit->object == trailer || hit->object->IsChildOf(*trailer))) return true;
  }
  return false;
}

void PlayerCamera::NextMode() {
  for (int i = 1; i <= kCameraModeCount; ++i) {
    CameraMode m = CameraMode((int(mode_) + i) % kCameraModeCount);
    if (Useful(m)) {
      mode_ = m;
      return;
    }
  }
}

void PlayerCamera::PressButton() {
  if (onButton)
    onButton();
  else
    NextMode();
}

void PlayerCamera::OnEnabled() { gActive = this; }

void PlayerCamera::OnDisabled() {
  if (gActive == this) gActive = nullptr;
}

void PlayerCamera::Apply() {
  if (mode_ != applied_ || (HungOnAnchor(applied_) && !hung_)) {
    applied_ = mode_;
    placed_ = false;
    engine::GameObject* anchor = HungOnAnchor(applied_) ? CameraAnchor::For(applied_) : nullptr;
    if (anchor) {
      Object().SetParent(anchor, false);
      Object().SetLocalPosition(Vec3::Zero());
      Object().SetLocalRotation(Quat::Identity());
      hung_ = true;
    } else if (hung_) {
      Object().SetParent(nullptr, true);
      hung_ = false;
    }
  }
}

void PlayerCamera::OnLateUpdate() {
  Apply();
  if (hung_) return;
  Follow(float(engine::Engine::Current().Time().deltaTime));
}

void PlayerCamera::Follow(float dt) {
  VehicleController* v = ActiveVehicle();
  if (!v) return;
  engine::GameObject& truck = v->Object();
  const TruckSpec& spec = v->Spec();
  float yaw = truck.Rotation().Yaw();
  shake_ = v->OffRoadShare();
  Quat heading = Quat::AngleAxis(yaw, Vec3::Up());
  const Rig rig = MeasureRig(*v);
  Vec3 eye;
  Vec3 look;
  fov_ = 60;
  CameraMode m = HungOnAnchor(applied_) ? CameraMode::TPS : applied_;
  // Backing up turns the chase and top views towards the ground behind the
  // rig. A slow pull forward to straighten up keeps them there, so that they
  // do not swing to and fro with every correction.
  if (v->Gear() < 0 || v->SignedSpeed() < -1)
    backing_ = true;
  else if (v->SignedSpeed() > kStraighteningKmh)
    backing_ = false;
  topBack_ += ((backing_ ? 1.0f : 0.0f) - topBack_) * (1 - std::exp(-dt * 2));
  switch (m) {
    case CameraMode::FPS:
      eye = truck.TransformPoint(spec.driverEye);
      look = eye + truck.Forward() * 20.0f;
      fov_ = 70;
      break;
    case CameraMode::WHEEL: {
      // Low at the front corner of the truck's look, just clear of its side
      // and level with its bumper: a longer model than the physics truck's
      // axles reach puts its cab beside the camera otherwise, filling the
      // picture.
      float front = 0, rear = 0, top = 0, halfWidth = spec.track * 0.5f;
      TruckEnds(spec, front, rear, top);
      for (const BoxLook& b : spec.look.boxes) halfWidth = std::max(halfWidth, std::abs(b.center.x) + b.halfExtents.x);
      float side = -std::max(spec.track * 0.5f + 0.6f, halfWidth + 0.4f);
      eye = truck.TransformPoint({side, 0.7f, std::max(spec.axles.front().z + 1.2f, front - 0.15f)});
      look = eye + truck.Forward() * 20.0f;
      break;
    }
    case CameraMode::FIXED:
      // By the road ahead, watching the rig come and go.
      if (!placed_ || Distance(fixedSpot_, rig.centre) > 40 + rig.length) {
        fixedSpot_ = FixedSpotFor(rig, heading);
        placed_ = true;
      }
      eye = KeptClear(rig, fixedSpot_, &truck);
      look = rig.centre + Vec3{0, 1.5f, 0};
      fov_ = 50;
      break;
    case CameraMode::CINEMATIC:
      // A slow orbit round the whole rig.
      orbit_ += dt * 12;
      eye = KeptClear(rig, OrbitEye(rig), &truck);
      look = rig.centre + Vec3{0, 1.5f, 0};
      fov_ = 55;
      break;
    case CameraMode::TOP: {
      // Straight down on the whole rig, its front to the top of the screen.
      // While it backs up, the picture slides past the rear and rises a
      // little, so that the ground behind the trailer (a bay to back into)
      // shows above the dashboard at the bottom of the screen, and the cab
      // below the timer at the top.
      Vec3 back = rig.rear - rig.centre;
      back.y = 0;
      float half = back.Length();
      Vec3 at = rig.centre + back * (topBack_ * (half + kTopPastTail) / std::max(half, 0.1f));
      eye = at + Vec3{0, (20 + 1.6f * rig.length) * (1 + 0.25f * topBack_), 0};
      look = at;
      break;
    }
    default: {
      // Behind and above the whole rig: the farther and higher the longer it
      // is, turned half way between the truck and the line of the rig so
      // that it swings with the trailer.
      float target = rig.yaw + 0.5f * WrapDegrees(yaw - rig.yaw);
      // Backing a trailer, the view lines up with the trailer, so that its
      // angle to the bay's lines reads straight off the screen, until a bay
      // near the tail turns it (below).
      float reversing = rig.trailer ? topBack_ : 0.0f;
      if (rig.trailer) target += reversing * WrapDegrees(rig.trailer->Rotation().Yaw() - target);
      // The ground just behind the tail, where a bay to back into starts.
      Vec3 tail = rig.rear - Vec3{0, rig.rear.y - rig.centre.y, 0};
      Vec3 behindTail = tail;
      if (rig.trailer) {
        Vec3 back = -rig.trailer->Forward();
        back.y = 0;
        if (back.Length() > 1e-3f) behindTail = tail + back.Normalized() * kGroundBehindTail;
      }
      // A bay near the tail: aimed mostly at it, and looking from beyond it
      // back at the truck's front, so that at any angle to the trailer it
      // shows in the middle of the picture with the rig beyond it.
      std::optional<Vec3> bay = reversing > 0 && backingSight ? backingSight() : std::nullopt;
      if (bay) {
        Vec3 off = *bay - tail;
        off.y = 0;
        if (off.Length() > kBaySightReach) bay.reset();
      }
      if (bay) bayPoint_ = *bay;
      bayShare_ += ((bay ? 1.0f : 0.0f) - bayShare_) * (placed_ ? 1 - std::exp(-dt * 2) : 1);
      Vec3 backAim = behindTail;
      float spread = 0;
      if (bayShare_ > 0.01f) {
        Vec3 ground = bayPoint_;
        ground.y = behindTail.y;
        backAim = Lerp(behindTail, ground, kBayAimShare * bayShare_);
        Vec3 s = ground - behindTail;
        s.y = 0;
        spread = std::min(s.Length(), kBaySightReach) * bayShare_;
        Vec3 toFront = rig.front - backAim;
        toFront.y = 0;
        if (toFront.Length() > 5) {
          float fromBay = std::atan2(toFront.x, toFront.z) * engine::kRadToDeg;
          target += reversing * bayShare_ * WrapDegrees(fromBay - target);
        }
      }
      float k = placed_ ? 1 - std::exp(-dt * 3) : 1;
      chaseYaw_ = placed_ ? chaseYaw_ + WrapDegrees(target - chaseYaw_) * k : target;
      Quat turn = Quat::AngleAxis(chaseYaw_, Vec3::Up());
      // A sight ahead (the marker over the trailer to couple) draws the
      // view back, and below tilts it up, so that it shows over the rig.
      const std::optional<Vec3> seen = SightAhead(rig);
      sightBack_ += ((seen ? 1.0f : 0.0f) - sightBack_) * (dt > 0 ? 1 - std::exp(-dt * 1.5f) : 1);
      float back = 0.45f * rig.length + 10 + 8 * sightBack_;
      // With a trailer, higher still: looking down over the trailer's front
      // onto the cab, so that which way the cab points shows in a turn.
      float height = rig.top + 3.0f + 0.45f * rig.length + (rig.trailer ? 0.5f * rig.length : 0.0f);
      Vec3 want = rig.centre + turn * Vec3{0, height, -back};
      // Aimed below the rig and ahead of it, so that it stands above the
      // dashboard at the bottom of the screen and, high enough to look over
      // a trailer, the road ahead of the cab shows.
      Vec3 aim = rig.centre + Vec3{0, -2.5f, 0} + truck.Forward() * (0.5f * rig.length);
      if (reversing > 0) {
        // Backing a trailer: farther back, past the trailer's tail, and aimed
        // at the ground just behind it or at the bay, so that the bay shows
        // in the middle of the screen, above the dashboard, with the trailer
        // beyond it; the farther the bay, the farther back and higher.
        Vec3 backWant = backAim + turn * Vec3{0, rig.top + 4 + 0.3f * rig.length + 0.3f * spread,
                                              -(0.5f * rig.length + 13 - kGroundBehindTail + 0.5f * spread)};
        want = Lerp(want, backWant, reversing);
        aim = Lerp(aim, backAim, reversing);
      }
      eye = placed_ ? Lerp(Object().Position(), want, 1 - std::exp(-dt * 5)) : want;
      placed_ = true;
      look = aim;
      eye = KeptClear(rig, eye, &truck);
      look = TiltedForSight(eye, look, seen, dt);
      break;
    }
  }
  if (shake_ > 0 && dt > 0) {
    // Rough ground: a small quick shiver, more the faster the truck goes.
    shakeTime_ += dt;
    float a = shake_ * std::clamp(std::abs(v->Speed()) / 60.0f, 0.0f, 1.0f) * 0.06f;
    eye = eye + Vec3{std::sin(shakeTime_ * 37) * a * 0.5f, std::sin(shakeTime_ * 53) * a, 0};
  }
  Vec3 dir = (look - eye).Normalized();
  Vec3 up = std::abs(dir.y) > 0.99f ? Quat::AngleAxis(rig.yaw, Vec3::Up()) * Vec3::Forward() : Vec3::Up();
  Object().SetPositionAndRotation(eye, Quat::LookRotation(dir, up));
}

std::optional<Vec3> PlayerCamera::SightAhead(const Rig& rig) const {
  constexpr float kReach = 70;  // metres from the rig's front, along the ground
  constexpr float kAhead = 60;  // degrees either side of the rig's heading
  if (!sight) return std::nullopt;
  std::optional<Vec3> point = sight();
  if (!point) return std::nullopt;
  Vec3 to = *point - rig.front;
  to.y = 0;
  const float distance = to.Length();
  if (distance > kReach) return std::nullopt;
  if (distance > 1) {
    const float bearing = std::atan2(to.x, to.z) * engine::kRadToDeg;
    if (std::abs(WrapDegrees(bearing - rig.yaw)) > kAhead) return std::nullopt;
  }
  return point;
}

Vec3 PlayerCamera::TiltedForSight(Vec3 eye, Vec3 look, std::optional<Vec3> seen, float dt) {
  constexpr float kMaxTilt = 8;  // degrees
  constexpr float kMargin = 9;   // degrees under the top edge: clear of the HUD's top row
  Vec3 dir = look - eye;
  const float flat = std::hypot(dir.x, dir.z);
  float want = 0;
  if (seen && flat > 1e-3f) {
    Vec3 to = *seen - eye;
    const float topEdge = std::atan2(dir.y, flat) * engine::kRadToDeg + 30;  // the chase view's 60° picture
    const float pointUp = std::atan2(to.y, std::hypot(to.x, to.z)) * engine::kRadToDeg;
    want = std::clamp(pointUp + kMargin - topEdge, 0.0f, kMaxTilt);
  }
  sightTilt_ += (want - sightTilt_) * (dt > 0 ? 1 - std::exp(-dt * 2) : 1);
  if (sightTilt_ < 0.01f || flat <= 1e-3f) return look;
  const float up = std::atan2(dir.y, flat) + sightTilt_ * engine::kDegToRad;
  const Vec3 ahead{dir.x / flat, 0, dir.z / flat};
  return eye + (ahead * std::cos(up) + Vec3::Up() * std::sin(up)) * dir.Length();
}

Vec3 PlayerCamera::KeptClear(const Rig& rig, Vec3 eye, const engine::GameObject* truck) const {
  engine::Scene* scene = Object().GetScene();
  auto* world = scene ? scene->FindService<engine::physics::World>() : nullptr;
  if (!world) return eye;
  // From above the rig's middle, where nothing of the rig is, out to the
  // camera: whatever stands in between (a wall, a tunnel, the ground, the
  // trailer) pulls the camera in front of it.
  Vec3 from = rig.centre + Vec3{0, rig.top + 0.8f, 0};
  if (auto hit = world->Raycast(from, eye, truck)) {
    Vec3 back = from - eye;
    float length = back.Length();
    if (length > 1e-3f) eye = hit->point + back * (0.6f / length);
  }
  // Never under the ground.
  if (auto ground = world->Raycast(eye + Vec3{0, 50, 0}, eye - Vec3{0, 2, 0}, truck);
      ground && ground->object != rig.trailer && eye.y < ground->point.y + 1.0f)
    eye.y = ground->point.y + 1.0f;
  return eye;
}

}  // namespace vehicle

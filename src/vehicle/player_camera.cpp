#include "vehicle/player_camera.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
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
}

PlayerCamera* PlayerCamera::Active() { return gActive; }

int PlayerCamera::CheckedMode(int mode) {
  if (mode < 0 || mode >= kCameraModeCount)
    throw std::out_of_range("camera mode " + std::to_string(mode) + " does not exist (0..8)");
  return mode;
}

void PlayerCamera::SetMode(CameraMode mode) { mode_ = CameraMode(CheckedMode(int(mode))); }

Vec3 PlayerCamera::FixedSpotFor(Vec3 at, const Quat& heading) const {
  return at + heading * Vec3{12, 0, 40} + Vec3{0, 2.5f, 0};
}

Vec3 PlayerCamera::OrbitEye(Vec3 at) const { return at + Quat::AngleAxis(orbit_, Vec3::Up()) * Vec3{0, 4, -18}; }

bool PlayerCamera::Useful(CameraMode mode) const {
  if (HungOnAnchor(mode)) return CameraAnchor::For(mode) != nullptr;
  VehicleController* v = ActiveVehicle();
  if (!v) return mode == CameraMode::TPS;
  engine::GameObject& truck = v->Object();
  Vec3 at = truck.Position();
  Vec3 eye;
  switch (mode) {
    case CameraMode::FIXED: eye = FixedSpotFor(at, Quat::AngleAxis(truck.Rotation().Yaw(), Vec3::Up())); break;
    case CameraMode::CINEMATIC: eye = OrbitEye(at); break;
    case CameraMode::TOP: eye = at + Vec3{0, 45, 0}; break;
    default: return true;  // on the truck itself
  }
  // Seen from off the truck: a house or a hill between the two shows nothing.
  const auto* world = v->Body().GetWorld();
  if (!world) return true;
  Vec3 target = at + Vec3{0, 1.5f, 0};
  auto hit = world->Raycast(eye, target, &truck);
  if (!hit || !hit->object) return true;
  if (v->Trailer() && hit->object == &v->Trailer()->Object()) return true;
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
  Vec3 at = truck.Position();
  float yaw = truck.Rotation().Yaw();
  Quat heading = Quat::AngleAxis(yaw, Vec3::Up());
  Vec3 eye;
  Vec3 look;
  fov_ = 60;
  CameraMode m = HungOnAnchor(applied_) ? CameraMode::TPS : applied_;
  switch (m) {
    case CameraMode::FPS:
      eye = truck.TransformPoint(spec.driverEye);
      look = eye + truck.Forward() * 20.0f;
      fov_ = 70;
      break;
    case CameraMode::WHEEL: {
      float side = -(spec.track * 0.5f + 0.6f);
      eye = truck.TransformPoint({side, 0.7f, spec.axles.front().z + 1.2f});
      look = eye + truck.Forward() * 20.0f;
      break;
    }
    case CameraMode::FIXED:
      if (!placed_ || Distance(fixedSpot_, at) > 80) {
        fixedSpot_ = FixedSpotFor(at, heading);
        placed_ = true;
      }
      eye = fixedSpot_;
      look = at + Vec3{0, 1.5f, 0};
      fov_ = 45;
      break;
    case CameraMode::CINEMATIC:
      orbit_ += dt * 12;
      eye = OrbitEye(at);
      look = at + Vec3{0, 1.5f, 0};
      fov_ = 50;
      break;
    case CameraMode::TOP:
      eye = at + Vec3{0, 45, 0};
      look = at;
      break;
    default: {
      Vec3 want = at + heading * Vec3{0, 5.5f, -16};
      float k = placed_ ? 1 - std::exp(-dt * 4) : 1;
      eye = Lerp(Object().Position(), want, k);
      placed_ = true;
      look = at + Vec3{0, 2, 0} + truck.Forward() * 4.0f;
      break;
    }
  }
  Vec3 dir = (look - eye).Normalized();
  Vec3 up = std::abs(dir.y) > 0.99f ? truck.Forward() : Vec3::Up();
  Object().SetPositionAndRotation(eye, Quat::LookRotation(dir, up));
}

}  // namespace vehicle

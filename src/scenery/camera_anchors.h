// The anchors of the three views the game adds to the player camera. Each
// registers itself as its kind's Instance when created; the last one made is
// the one in use. A destroyed anchor leaves Instance empty.
#pragma once

#include "engine/core/game_object.h"
#include "vehicle/camera_anchor.h"
#include "vehicle/truck_spec.h"

namespace scenery {

template <vehicle::CameraMode M>
class HungViewAnchor : public vehicle::CameraAnchor {
 public:
  HungViewAnchor() : vehicle::CameraAnchor(M) {}
  static HungViewAnchor* Instance() { return instance_; }
  static void SetInstance(HungViewAnchor* value) { instance_ = value; }
  void OnCreated() override {
    vehicle::CameraAnchor::OnCreated();
    instance_ = this;
  }
  void OnDestroyed() override {
    vehicle::CameraAnchor::OnDestroyed();
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline HungViewAnchor* instance_ = nullptr;
};

// Over the back of the cab roof, looking ahead over the cab.
class CeilingCamera : public HungViewAnchor<vehicle::CameraMode::Ceiling> {};
// High above and behind the truck, looking down on truck and trailer.
class TopCameraControl : public HungViewAnchor<vehicle::CameraMode::MyTop> {};
// The close view from the front number plate, looking ahead (tunnels).
class PlakaCamera : public HungViewAnchor<vehicle::CameraMode::Plaka> {};

// Hangs the three anchors on a truck's driving model, framed for its size.
void AddCameraAnchors(engine::GameObject& truck, const vehicle::TruckSpec& spec);

}  // namespace scenery

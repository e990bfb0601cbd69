// A flat ground in a live scene with a truck (and optionally a trailer) on it.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/driving_controls.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/truck_builder.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle::test {

// Runs a whole engine on a virtual clock, with a flat ground as scene 0, so that tests drive
// vehicles in simulated time. A test adds a truck, then perhaps a trailer placed behind it, sets
// the pedals with Drive and lets time pass with Frames or Seconds. Nothing moves between those
// calls.
class VehicleTest : public ::testing::Test {
 protected:
  VehicleTest() : engine(clock) {
    engine::Log::SetEcho(false);
    engine.Scenes().Register(0, "Flat", [](engine::Scene& s) {
      auto& ground = s.CreateObject("Ground");
      const float e = 4000;
      // Both triangles are wound so that their normals, by the right-hand rule, point up.
      auto quad = engine::physics::Shape::TriangleMesh({{-e, 0, -e}, {e, 0, -e}, {e, 0, e}, {-e, 0, e}}, {0, 2, 1, 0, 3, 2});
      ground.AddComponent<engine::physics::RigidBody>(engine::physics::BodyKind::Static, quad).SetGround(true);
    });
    engine.Scenes().LoadNow(0);
  }
  ~VehicleTest() override { engine::Log::SetEcho(true); }

  engine::Scene& Scene() { return *engine.Scenes().Active(); }
  VehicleController& AddTruck(engine::Vec3 at = {}, float heading = 0) {
    truck = &BuildTruck(Scene(), "Truck", TruckSpec::Tractor(), at, heading);
    return *truck;
  }
  // Needs AddTruck first, since the spot is worked out from the current truck's spec, position and
  // yaw.
  TrailerController& AddTrailerBehind(float gap = 1.0f) {
    const TruckSpec& t = truck->Spec();
    TrailerSpec spec = TrailerSpec::SemiTrailer();
    float heading = truck->Object().Rotation().Yaw();
    trailer = &BuildTrailer(Scene(), "Trailer", spec, TrailerSpotBehind(t, spec, truck->Object().Position(), heading, gap),
                            heading);
    return *trailer;
  }
  void Drive(float throttle, float steer, float brake) {
    DriveInput in;
    in.throttle = throttle;
    in.steer = steer;
    in.brake = brake;
    truck->Object().GetComponent<DrivingControls>()->Held().Set(in);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the frame runs, so each frame sees exactly one step of 1/60 s.
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
  }
  // Adding 0.5 rounds to the nearest frame: 0.2 s gives 12 frames, and anything under half a frame
  // gives none.
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

  // Must stay declared before engine: members are built in this order, and the engine's
  // constructor takes the clock.
  engine::VirtualClock clock;
  engine::Engine engine;
  // Points at the latest truck only. After loading the scene again, call AddTruck before using it.
  VehicleController* truck = nullptr;
  TrailerController* trailer = nullptr;
};

}  // namespace vehicle::test

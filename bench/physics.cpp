// One physics step of a truck with a coupled trailer driving round the test
// track, among 0, 20 or 100 kinematic traffic cars moved by the game.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/autopilot.h"
#include "vehicle/test_track.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/vehicle_controller.h"

namespace {

// A traffic car driven round a circle by setting its object's position.
class CircleDriver : public engine::Component {
 public:
  CircleDriver(float radius, float phase) : radius_(radius), angle_(phase) {}
  void OnFixedStep() override {
    angle_ += 12.0f / radius_ / 60.0f;  // 12 m/s
    Object().SetPositionAndRotation({200 + radius_ * std::cos(angle_), 0.75f, radius_ * std::sin(angle_)},
                                    engine::Quat::AngleAxis(-angle_ * engine::kRadToDeg, engine::Vec3::Up()));
  }

 private:
  float radius_, angle_;
};

void BM_PhysicsStep(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::VirtualClock clock;
  engine::Engine engine(clock);
  const int cars = int(state.range(0));
  engine.Scenes().Register(0, "Track", [cars](engine::Scene& s) {
    vehicle::BuildTestTrack(s);
    for (int i = 0; i < cars; ++i) {
      auto& car = s.CreateObject("Car " + std::to_string(i));
      float radius = 30.0f + 4.0f * float(i % 10);
      car.SetPosition({200 + radius, 0.75f, 0});
      car.AddComponent<engine::physics::RigidBody>(engine::physics::BodyKind::Kinematic,
                                                   engine::physics::Shape::Box({0.9f, 0.75f, 2.2f}));
      car.AddComponent<CircleDriver>(radius, float(i) * 0.61f);
    }
  });
  engine.Scenes().LoadNow(0);
  engine.Step(1.0 / 60);
  auto* trailer = engine.Scenes().Active()->Find(vehicle::kTrackTrailer)->GetComponent<vehicle::TrailerController>();
  trailer->SetEnabled(true);
  trailer->Couple();
  auto* pilot = engine.Scenes().Active()->Find(vehicle::kTrackTruck)->GetComponent<vehicle::Autopilot>();
  pilot->SetTargetSpeedKmh(50);
  pilot->SetEngaged(true);
  for (int i = 0; i < 300; ++i) engine.Step(1.0 / 60);  // up to speed
  for (auto _ : state) engine.Step(1.0 / 60);           // one frame = one physics step
  state.counters["cars"] = cars;
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

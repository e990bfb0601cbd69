// The driving scene: building it, drawing a frame of it offscreen at
// 1280x720, and a physics-and-logic frame with the route's traffic.
#include <benchmark/benchmark.h>

#include "data/data_pool.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/offscreen_display.h"
#include "engine/store/memory_pref_store.h"
#include "trip/driving_scene.h"
#include "trip/driving_world.h"
#include "trip/guide_route.h"

namespace {

struct Fixture {
  Fixture() : engine(clock) {
    engine::Log::SetEcho(false);
    data::DataPool::Reset();
    data::DataPool::UseStore(std::make_shared<engine::store::MemoryPrefStore>());
    // A player past the first trip: no tutorial panels over the road.
    auto& save = data::DataPool::Instance().SaveData();
    save.SetLearingStart(true);
    save.SetLearingMid(true);
    save.SetLearingFinish(true);
    trip::SharedWorld();
    engine.Scenes().Register(2, "Driving", [](engine::Scene& s) { trip::BuildDrivingScene(s); });
    engine.Scenes().Register(3, "World only, no traffic", [](engine::Scene& s) { trip::BuildDrivingWorld(s, trip::SharedWorld(), {-1}); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
  }
  engine::VirtualClock clock;
  engine::Engine engine;
};

void BM_BuildDrivingScene(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) f.engine.Scenes().LoadNow(2);
}
BENCHMARK(BM_BuildDrivingScene)->Unit(benchmark::kMillisecond);

// A frame of the driving scene (physics, traffic, logic), no drawing.
void BM_FrameWithTraffic(benchmark::State& state) {
  Fixture f;
  f.engine.Scenes().LoadNow(2);
  f.Frames(10);
  for (auto _ : state) f.Frames(1);
}
BENCHMARK(BM_FrameWithTraffic)->Unit(benchmark::kMicrosecond);

// The same world with no route opened: no traffic cars.
void BM_FrameWithoutTraffic(benchmark::State& state) {
  Fixture f;
  f.engine.Scenes().LoadNow(3);
  f.Frames(10);
  for (auto _ : state) f.Frames(1);
}
BENCHMARK(BM_FrameWithoutTraffic)->Unit(benchmark::kMicrosecond);

// A drawn frame of the driving scene in the chase view with the HUD and the
// minimap, offscreen at 1280x720.
void BM_DrawDrivingScene(benchmark::State& state) {
  Fixture f;
  f.engine.Scenes().LoadNow(2);
  std::unique_ptr<engine::platform::OffscreenDisplay> display;
  try {
    display = std::make_unique<engine::platform::OffscreenDisplay>(1280, 720);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  f.Frames(10);
  for (auto _ : state) {
    f.Frames(1);
    display->Draw(f.engine, true);
    display->Finish();
  }
}
BENCHMARK(BM_DrawDrivingScene)->Unit(benchmark::kMillisecond);

// Planning the guide's route again when the truck has left it, across the
// whole world (start point of the first city to a drop-off of the last, every
// motorway open): the worst case of what one frame may have to do besides
// BM_FrameWithTraffic.
void BM_PlanGuideRouteAcrossTheWorld(benchmark::State& state) {
  const world::WorldModel& world = trip::SharedWorld();
  const world::City& from = world.cities.front();
  trip::GuideGoal goal = trip::DropoffGoal(world, world.cities.back().index, 0);
  for (auto _ : state) {
    trip::GuideRoute r = trip::PlanGuideRoute(world.graph, from.tillStart.position, {0, 0, 1}, goal);
    benchmark::DoNotOptimize(r.metres);
  }
}
BENCHMARK(BM_PlanGuideRouteAcrossTheWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// A whole trip in the driving scene, headless, driven by the trip autopilot:
// from the start point to the trailer, coupled, to the drop-off and
// delivered with Skip. Reports how many simulated seconds run per real
// second, and the heap allocations per frame while the truck drives.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "data/data_pool.h"
#include "data/mission.h"
#include "data/shared_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/world.h"
#include "engine/store/memory_pref_store.h"
#include "engine/ui/button.h"
#include "trip/driving_scene.h"
#include "trip/driving_world.h"
#include "trip/game_manager.h"
#include "trip/trip_autopilot.h"

#include "allocation_counter.h"

namespace {

using Stage = trip::TripAutopilot::Stage;

struct Trip {
  explicit Trip(int job) : engine(clock) {
    engine::Log::SetEcho(false);
    engine::Random::Seed(5);
    data::DataPool::Reset();
    data::DataPool::UseStore(std::make_shared<engine::store::MemoryPrefStore>());
    auto& pool = data::DataPool::Instance();
    pool.SaveData().SetLearingStart(true);
    pool.SaveData().SetLearingMid(true);
    pool.SaveData().SetLearingFinish(true);
    pool.SetMission(std::make_shared<const data::Mission>(data::SharedGameResource().Missions.at(size_t(job))));
    engine.Scenes().Register(2, "Driving", [this](engine::Scene& s) { manager = &trip::BuildDrivingScene(s); });
    engine.Scenes().LoadNow(2);
    Frames(6);
    pilot = &manager->Object().AddComponent<trip::TripAutopilot>();
    pilot->Begin(trip::SharedWorld());
  }
  ~Trip() { data::DataPool::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(1.0 / 60.0);
      simulated += 1.0 / 60.0;
      engine.Frame();
    }
  }
  // Runs until the trip is paid or fails; false on failure or after an hour.
  bool Drive() {
    bool chosen = false;
    while (simulated < 3600 && !manager->Completed()) {
      Stage s = pilot->GetStage();
      if (s == Stage::Failed) return false;
      if (s == Stage::AwaitingDelivery && !chosen) {
        // The delivery button, then Skip on its panel, as a player chooses.
        if (auto* b = manager->panelManager.deliveryButton->GetComponent<engine::ui::Button>(); b && b->Pressable()) {
          b->Press();
          manager->PutTrailer(int32_t(data::MyEnums::Delivery::Skip));
          chosen = true;
        }
      }
      Frames(1);
    }
    return manager->Completed();
  }
  engine::VirtualClock clock;
  engine::Engine engine;
  trip::GameManager* manager = nullptr;
  trip::TripAutopilot* pilot = nullptr;
  double simulated = 0;
};

// Job 0 from the first frame to the payout.
void BM_WholeTrip(benchmark::State& state) {
  trip::SharedWorld();
  double simulated = 0;
  for (auto _ : state) {
    Trip trip(0);
    if (!trip.Drive()) {
      std::string why = "the trip was not delivered: stage " + std::string(trip::StageName(trip.pilot->GetStage())) +
                        ", trip " + std::string(trip::TripStateName(trip.manager->State())) + " after " +
                        std::to_string(int(trip.simulated)) + " s";
      state.SkipWithError(why.c_str());
      return;
    }
    simulated += trip.simulated;
  }
  state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["simulated_s_per_trip"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Heap allocations in a frame while the truck drives coupled along the road.
void BM_DrivingFrameAllocations(benchmark::State& state) {
  trip::SharedWorld();
  Trip trip(0);
  while (trip.pilot->GetStage() != Stage::ToDropoff && trip.simulated < 600) trip.Frames(1);
  trip.Frames(600);
  long long frames = 0, before = bench::AllocationCount();
  for (auto _ : state) {
    trip.Frames(1);
    ++frames;
  }
  if (auto* w = trip.manager->GetScene()->FindService<engine::physics::World>())
    state.counters["bodies"] = double(w->MemberCount());
  state.counters["components"] = double(trip.engine.FrameComponentCount());
  state.counters["fixed_step_components"] = double(trip.engine.FixedStepComponentCount());
  state.counters["update_components"] = double(trip.engine.UpdateComponentCount());
  state.counters["allocations_per_frame"] = double(bench::AllocationCount() - before) / double(std::max(frames, 1LL));
}
BENCHMARK(BM_DrivingFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();

// Whole trips on the real world's geometry: the trip autopilot drives from
// the start point to the trailer, couples it with the attach button, drives
// to the drop-off, and the trip is delivered by Skip or parked Forward. The
// payout must match the account exactly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/data_pool.h"
#include "data/profile.h"
#include "data/save_data.h"
#include "data/shared_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "trip/trip_autopilot.h"
#include "world/world_file.h"
#include "trip/world_path.h"
#include "vehicle/autopilot.h"
#include "vehicle/vehicle_controller.h"
#include "trip_world_scene.h"

namespace trip::test {
namespace {

using world::LoadWorld;
using world::WorldModel;

const WorldModel& RealWorld() {
  static const WorldModel world = LoadWorld(DefaultWorldPath());
  return world;
}

struct TripRun {
  int job;
  data::MyEnums::Delivery delivery;
  float fuelShare = 1;  // what the last trip left in the tank
};

class WholeTrip : public ::testing::TestWithParam<TripRun> {
 protected:
  WholeTrip() : engine(clock) {
    engine::Log::SetEcho(false);
    data::DataPool::Reset();
  }
  ~WholeTrip() override {
    engine::time::SetTimeScale(1);
    data::DataPool::Reset();
    engine::Log::SetEcho(true);
  }
  // Runs frames until `done` holds or `seconds` of game time have passed.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (long i = 0, n = long(seconds * 60); i < n; ++i) {
      if (done()) return true;
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
    return done();
  }
  void Press(engine::GameObject* o) {
    ASSERT_TRUE(o && o->ActiveInHierarchy());
    auto* b = o->GetComponent<engine::ui::Button>();
    ASSERT_TRUE(b && b->Pressable());
    b->Press();
  }

  // Where the truck stands, for failure messages.
  static std::string Where(GameManager& m) {
    nlohmann::json j;
    j["state"] = std::string(TripStateName(m.State()));
    j["time"] = engine::Engine::Current().Time().gameTime;
    if (m.TruckObject()) {
      engine::Vec3 p = m.TruckObject()->Position();
      j["truck"] = {p.x, p.y, p.z};
      if (auto* a = m.TruckObject()->GetComponent<vehicle::Autopilot>()) j["waypoint"] = a->Current();
      if (auto* v = m.TruckObject()->GetComponent<vehicle::VehicleController>()) {
        j["speed"] = v->Speed();
        j["fuel"] = v->FuelLevel();
        j["engine"] = v->EngineRunning();
      }
      if (auto* a = m.TruckObject()->GetComponent<vehicle::Autopilot>()) j["arrived"] = a->Arrived();
    }
    return j.dump();
  }

  engine::VirtualClock clock;
  engine::Engine engine;
};

TEST_P(WholeTrip, AutopilotCouplesDrivesAndTheTripPaysItsAccount) {
  const TripRun run = GetParam();
  const data::GameResource& content = data::SharedGameResource();
  engine::Random::Seed(11);
  auto& pool = data::DataPool::Instance();
  pool.SetMission(std::make_shared<const data::Mission>(content.Missions.at(size_t(run.job))));
  pool.SaveData().SetLearingStart(true);
  pool.SaveData().SetLearingMid(true);
  pool.SaveData().SetLearingFinish(true);
  pool.TruckData().SetFuelShare(pool.TruckData().SelectTrukId(), run.fuelShare);
  const float money0 = float(pool.SaveData().Money());
  const float xp0 = float(pool.Profil().Level()) * data::Profil::kXpPerLevel + pool.Profil().Xp();

  GameManager* manager = nullptr;
  engine.Scenes().Register(2, "Trip", [&](engine::Scene& s) { manager = &BuildTripWorldScene(s, RealWorld(), content); });
  engine.Scenes().LoadNow(2);
  RunUntil([] { return false; }, 0.1);
  ASSERT_NE(manager, nullptr);
  auto& pilot = manager->Object().AddComponent<TripAutopilot>();
  pilot.Begin(RealWorld());

  using S = TripAutopilot::Stage;
  const double limit = 60.0 * content.Missions.at(size_t(run.job)).Time;
  const double started = engine::Engine::Current().Time().gameTime;
  ASSERT_TRUE(RunUntil([&] { return pilot.GetStage() == S::AwaitingDelivery || pilot.GetStage() == S::Failed; }, limit))
      << StageName(pilot.GetStage()) << " " << Where(*manager);
  ASSERT_EQ(pilot.GetStage(), S::AwaitingDelivery) << Where(*manager);
  // With time to spare, not on the last seconds of the timer.
  EXPECT_LT(engine::Engine::Current().Time().gameTime - started, 0.85 * limit) << Where(*manager);
  EXPECT_EQ(manager->Damage().TruckHealt(), 100) << "the truck hit something on the way";
  EXPECT_EQ(manager->Damage().TrailerHealt(), 100) << "the trailer hit something on the way";
  EXPECT_TRUE(manager->Coupled());
  EXPECT_EQ(manager->State(), TripState::Coupled);

  Press(manager->panelManager.deliveryButton);
  EXPECT_EQ(manager->State(), TripState::DeliveryChoice);
  manager->PutTrailer(int32_t(run.delivery));
  ASSERT_TRUE(RunUntil([&] { return manager->Completed(); }, 120)) << StageName(pilot.GetStage());

  const auto& account = manager->MissionMoneyXp();
  EXPECT_EQ(account.ParkMoney(), run.delivery == data::MyEnums::Delivery::Forward ? 250 : 0);
  EXPECT_EQ(manager->Payouts(), 1);
  if (run.fuelShare < 1) {
    EXPECT_GT(account.FuelMoney(), 0) << "the autopilot stopped for fuel on the way";
  }
  EXPECT_FLOAT_EQ(float(pool.SaveData().Money()) - money0, account.TotalMoney());
  EXPECT_FLOAT_EQ(float(pool.Profil().Level()) * data::Profil::kXpPerLevel + pool.Profil().Xp() - xp0, account.TotalXp());
}

INSTANTIATE_TEST_SUITE_P(Deliveries, WholeTrip,
                         ::testing::Values(TripRun{0, data::MyEnums::Delivery::Skip}, TripRun{0, data::MyEnums::Delivery::Forward}));

// The longest job on what a long trip before it left in the tank: not
// enough to get there, so the way passes a fuel station. And jobs started on
// a tank a trip left nearly dry, too little to reach the first station: the
// yard tops it up to what the way there needs.
INSTANTIATE_TEST_SUITE_P(LowTank, WholeTrip,
                         ::testing::Values(TripRun{21, data::MyEnums::Delivery::Skip, 0.4f},
                                           TripRun{24, data::MyEnums::Delivery::Skip, 0.06f},
                                           TripRun{16, data::MyEnums::Delivery::Skip, 0.03f}));

// Every job of the catalogue, through the towns' corners, the yards and the
// motorways' traffic.
std::vector<TripRun> EveryCatalogueJob() {
  std::vector<TripRun> runs;
  for (size_t job = 0; job < data::SharedGameResource().Missions.size(); ++job)
    runs.push_back({int(job), data::MyEnums::Delivery::Skip});
  return runs;
}
INSTANTIATE_TEST_SUITE_P(EveryJob, WholeTrip, ::testing::ValuesIn(EveryCatalogueJob()));

}  // namespace
}  // namespace trip::test

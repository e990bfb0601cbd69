// A small driving scene for the trip's rules: one pick-up city and one
// drop-off city with one site each, a stand-in truck and trailer, and the
// real trip controller with its interface. Geometry plays no part; zones are
// entered by plain trigger calls.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/data_pool.h"
#include "data/game_resource.h"
#include "data/mission.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/master_volume.h"
#include "engine/core/random.h"
#include "trip/game_manager.h"
#include "trip/mission_completed.h"
#include "trip/mission_control.h"
#include "trip/site_builder.h"
#include "trip/trip_builder.h"
#include "trip/truck_port.h"

namespace trip::test {

// Builds a two-city driving scene around the real trip controller, with recording fakes for the
// truck and trailer. The constructor fills the content and one job from city 0 to city 1; a test
// may still change these before calling Start, which stores the mission, loads the scene through
// Build and runs one frame. From then on Frames and Seconds move the virtual clock. The fake truck
// is reached through a global truck source, which answers only after the controller has had its
// truck created.
class FakeTruck final : public TruckPort {
 public:
  float speed = 0, brake = 0, level = 100, capacity = 400;
  std::vector<int> gears;
  float Speed() const override { return speed; }
  void SetBrakeInput(float v) override {
    brake = v;
    // Each call takes 5 off the speed and stops at zero: 12 becomes 7, then 2, then 0.
    speed = speed > 5 ? speed - 5 : 0;  // a frame of braking
  }
  float FuelLevel() const override { return level; }
  void SetFuelLevel(float v) override { level = v; }
  float FuelCapacity() const override { return capacity; }
  void ChangeGear(int gear) override { gears.push_back(gear); }
  bool running = true;
  bool EngineRunning() const override { return running; }
  // With an empty tank the engine stays off, and a running one is switched off.
  void StartEngine() override { running = level > 0; }
};

// It is a component so that the trailer template can attach it to an object. Its flags only record
// which calls arrived.
class FakeTrailer final : public engine::Component, public TrailerPort {
 public:
  bool enabled = false, coupled = false, scenery = false;
  void EnableController() override { enabled = true; }
  void Couple() override { coupled = true; }
  bool Coupled() const override { return coupled; }
  void MakeScenery() override { scenery = true; }
};

class TripTest : public ::testing::Test {
 protected:
  TripTest() : engine(clock) {
    engine::Log::SetEcho(false);
    // The pool is shared by the whole process, so it is reset before and after each test to keep
    // money, progress and missions apart.
    data::DataPool::Reset();
    engine::Random::Seed(7);
    // The source yields null until Build's callback sets hasTruck. It captures this fixture, so
    // the destructor has to remove it.
    SetTruckSource([this]() -> TruckPort* { return hasTruck ? &truck : nullptr; });
    // The registered name must match container.name below, which is how the content refers to this
    // template.
    engine.GetTemplates().Register("FakeContainer", [](engine::GameObject& root) {
      root.AddComponent<FakeTrailer>();
      root.CreateChild("Trailer Attach Point");
    });
    data::TrailerTemplate container;
    container.name = "FakeContainer";
    container.paint = data::TrailerPaint::Container;
    resource.ContainerTrailers = {container};
    // City A offers only pick-ups and city B only drop-offs, each with site 0, which fits the
    // job's start index 0 and finish index 1.
    resource.TakeTrailers = {{"A", {0}, {0}}, {"B", {}, {}}};
    resource.PutTrailers = {{"A", {}, {}}, {"B", {0}, {0}}};
    resource.trucks.resize(1);
    for (const char* name : {"red", "green", "blue"}) {
      data::Material material;
      material.name = name;
      resource.ContainerMaterials.push_back(material);
    }
    job.Time = 5;
    job.Money = 1000;
    job.Xp = 100;
    job.StartCityIndex = 0;
    job.FinishCityIndex = 1;
    job.TrailerType = data::MyEnums::TrailerType::Container;
    // Index 2 is the last of the three container materials, blue.
    job.MaterialIndexs = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{2});
  }
  ~TripTest() override {
    SetTruckSource({});
    // The time scale is global and a trip can leave the time stopped, which would carry over into
    // the next test.
    engine::time::SetTimeScale(1);
    data::DataPool::Reset();
    engine::Log::SetEcho(true);
  }

  // Builds and starts the trip; `learned` marks every trip tutorial done.
  GameManager& Start(bool learned = true) {
    auto& pool = data::DataPool::Instance();
    // The pool receives a copy, so later changes to `job` do not reach the running trip.
    pool.SetMission(std::make_shared<const data::Mission>(job));
    pool.SaveData().SetLearingStart(learned);
    pool.SaveData().SetLearingMid(learned);
    pool.SaveData().SetLearingFinish(learned);
    engine.Scenes().Register(2, "Fixture", [this](engine::Scene& s) { Build(s); });
    engine.Scenes().LoadNow(2);
    Frames(1);
    return *manager;
  }

  void Build(engine::Scene& s) {
    // The callback reads `manager` when it is called, not when it is made. It must therefore run
    // only after BuildGameManager has returned and the pointer is set.
    manager = &BuildGameManager(s, resource, {{}, [this](const data::Truck&, engine::Vec3, engine::Quat) -> engine::GameObject& {
                                               hasTruck = true;
                                               return manager->GetScene()->CreateObject("Truck");
                                             }});
    for (int c = 0; c < 2; ++c) {
      auto& city = s.CreateObject("City" + std::to_string(c));
      auto& pickups = city.CreateChild("Pickups");
      auto& dropoffs = city.CreateChild("Dropoffs");
      GameManager::City record{&city, &city.CreateChild("TillSpam"), &city.CreateChild("VehicleSpam")};
      manager->Citys.push_back(record);
      world::PickupSite p;
      p.name = "Pickup";
      p.basePark = {{0, 0, 0}, {4, 0, 14}};
      p.attachZone = {{0, 1, 8}, {6, 3, 6}};
      p.defaultTrailers = {{"Slot0", {{10, 0, 0}, 0}}};
      BuildPickupSite(pickups, p);
      world::DropoffSite d;
      d.name = "Dropoff";
      d.arrivalZone = {{0, 1, 0}, {10, 3, 10}};
      for (int b = 0; b < 2; ++b) {
        d.Parks[size_t(b)].name = b == 0 ? "ForwardBay" : "BackwardBay";
        // Four corner posts at x = ±1 and z = ±6 outline the bay, and the direction zone lies
        // beyond its front end at z = 12. Both bays share these positions, so only their names and
        // order tell them apart.
        d.Parks[size_t(b)].corners = {{{-1, 1, -6}, {1, 2, 1}}, {{1, 1, -6}, {1, 2, 1}}, {{-1, 1, 6}, {1, 2, 1}}, {{1, 1, 6}, {1, 2, 1}}};
        d.Parks[size_t(b)].direction = {{0, 1, 12}, {3, 3, 3}};
      }
      d.defaultTrailers = {{"DefaultTrailer0", {{-10, 0, 0}, 0}}};
      BuildDropoffSite(dropoffs, d);
    }
    auto& road = s.CreateObject("Road");
    // Road and navigation start switched off, so a test can tell whether the trip opened them.
    road.SetActive(false);
    auto& nav = s.CreateObject("Navigation");
    nav.SetActive(false);
    manager->traffic.roadAndCars.push_back({&road, nullptr, &nav, nullptr});
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one. 1.5 s gives 90 frames.
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

  std::string Timer() const { return manager->indicator.countDown->Value(); }
  engine::GameObject& Tagged(const char* tag) {
    auto& o = manager->GetScene()->CreateObject(std::string("Body") + tag);
    o.SetTag(tag);
    return o;
  }

  // The clock is declared before the engine because the engine is constructed from it and must be
  // destroyed first.
  engine::VirtualClock clock;
  engine::Engine engine;
  data::GameResource resource;
  data::Mission job;
  FakeTruck truck;
  bool hasTruck = false;
  GameManager* manager = nullptr;
};

}  // namespace trip::test

// The driving world built into a live scene from the real world model.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/data_pool.h"
#include "data/game_resource.h"
#include "data/mission.h"
#include "data/shared_content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "engine/store/memory_pref_store.h"
#include "scenery/camera_button.h"
#include "scenery/tunnel_camera.h"
#include "trip/driving_scene.h"
#include "trip/driving_world.h"
#include "trip/route_traffic.h"
#include "world/world_queries.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/autopilot.h"
#include "vehicle/player_camera.h"
#include "vehicle/vehicle_controller.h"

namespace trip {
namespace {

using engine::Vec3;
using vehicle::CameraMode;
using world::City;
using world::PickupSite;
using world::Pose;
using world::Tunnel;
using world::WorldModel;

// Owns an engine on a virtual clock, so time moves only when a test steps it. A test picks its
// scene with LoadNow: scene 2 holds just the driving world and leaves its handles in built, scene
// 3 holds a whole trip under the GameManager. Loading scene 2 again overwrites built, so pointers
// taken from it must be fetched again after a reload.
class DrivingWorldTest : public ::testing::Test {
 protected:
  DrivingWorldTest() : engine(clock) {
    engine::Log::SetEcho(false);
    data::DataPool::Reset();
    data::DataPool::UseStore(std::make_shared<engine::store::MemoryPrefStore>());
    // The builder runs at LoadNow, not here, so built stays empty until scene 2 is loaded. The
    // list {0} names the routes whose big-map picture is drawn during the build.
    engine.Scenes().Register(2, "Driving", [this](engine::Scene& s) { built = BuildDrivingWorld(s, SharedWorld(), {0}); });
    engine.Scenes().Register(3, "Driving scene", [](engine::Scene& s) { BuildDrivingScene(s); });
  }
  // The data pool and the log echo are shared by the whole process, so both are put back for
  // whichever test runs next.
  ~DrivingWorldTest() override {
    data::DataPool::Reset();
    engine::Log::SetEcho(true);
  }
  // The clock moves before the frame runs, so that each frame sees a full step of 1/60 s.
  // Frames(60) is one second of game time, however fast the machine is.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
  }
  engine::Scene& Scene() { return *engine.Scenes().Active(); }

  // The clock stands before the engine because members are built in order and destroyed in
  // reverse: the engine takes the clock in its constructor and must not outlive it.
  engine::VirtualClock clock;
  engine::Engine engine;
  DrivingWorld built;
};

TEST_F(DrivingWorldTest, CityRecordsHoldTheirSitesInactiveInChildOrderAtTheirPlacements) {
  engine.Scenes().LoadNow(2);
  const WorldModel& world = SharedWorld();
  ASSERT_EQ(built.Citys.size(), world.cities.size());
  for (size_t c = 0; c < world.cities.size(); ++c) {
    const City& model = world.cities[c];
    const DrivingWorld::City& city = built.Citys[c];
    SCOPED_TRACE(model.name);
    // The first child lists the pick-ups and the second the drop-offs. Both are read by position
    // below, so their order matters.
    ASSERT_EQ(city.Transform->ChildCount(), 2u);
    // Generic because pick-ups and drop-offs are different types. A failed ASSERT inside leaves
    // only the lambda, so the second list is still checked after the first one fails.
    auto check = [&](engine::GameObject& list, const auto& sites) {
      ASSERT_EQ(list.ChildCount(), sites.size());
      for (size_t i = 0; i < sites.size(); ++i) {
        engine::GameObject& site = list.Child(i);
        EXPECT_EQ(site.Name(), sites[i].name);
        // A site's stored index has to equal its place in the list, so that the index also finds
        // its child object.
        EXPECT_EQ(sites[i].index, int(i));
        EXPECT_FALSE(site.ActiveSelf());
        EXPECT_LT(engine::Distance(site.Position(), sites[i].placement.position), 0.01f);
      }
    };
    check(city.Transform->Child(0), model.pickups);
    check(city.Transform->Child(1), model.dropoffs);
    EXPECT_LT(engine::Distance(city.TillSpam->Position(), model.tillStart.position), 0.01f);
    EXPECT_LT(engine::Distance(city.VehicleSpam->Position(), model.vehicleStart.position), 0.01f);
    // The remainder folds the difference into -180 to 180, so yaws of 359.95 and 0 differ by -0.05
    // and not by almost a full turn.
    EXPECT_NEAR(std::remainder(city.VehicleSpam->Rotation().Yaw() - model.vehicleStart.yawDeg, 360.0f), 0, 0.1f);
  }
}

TEST_F(DrivingWorldTest, RouteVariantsStayHiddenAndBuildNoTrafficUntilOpened) {
  engine.Scenes().LoadNow(2);
  ASSERT_EQ(built.roadAndCars.size(), SharedWorld().routes.size());
  for (const auto& rc : built.roadAndCars) {
    EXPECT_FALSE(rc.road->ActiveInHierarchy());
    EXPECT_FALSE(rc.car->ActiveInHierarchy());
    EXPECT_FALSE(rc.navigation->ActiveInHierarchy());
    EXPECT_EQ(rc.car->ChildCount(), 0u);
    ASSERT_NE(rc.bigMap, nullptr);
  }
  // Only the route asked for is drawn while building.
  EXPECT_GT(built.roadAndCars[0].bigMap->width, 0);
  EXPECT_EQ(built.roadAndCars[1].bigMap->width, 0);
  EXPECT_GT(Scene().Service<BigMapPictures>().Draw(1).width, 0);
  // The record's pointer and the picture drawn later are one object, so a picture drawn on demand
  // shows up through the pointer handed out at build time.
  EXPECT_EQ(built.roadAndCars[1].bigMap, &Scene().Service<BigMapPictures>().Draw(1));

  // No frame runs between opening the car root and counting, so the cars cannot wait for the next
  // update to appear.
  built.roadAndCars[3].car->SetActive(true);
  auto* traffic = built.roadAndCars[3].car->GetComponent<RouteTraffic>();
  EXPECT_GT(traffic->CarCount(), 0);
  EXPECT_EQ(int(built.roadAndCars[3].car->ChildCount()), traffic->CarCount());
}

TEST_F(DrivingWorldTest, FuelStopsAndTunnelEndsCarryTheirTriggers) {
  engine.Scenes().LoadNow(2);
  const WorldModel& world = SharedWorld();
  EXPECT_EQ(built.fuelTriggers.size(), world.fuelStations.size());
  for (auto* t : built.fuelTriggers) {
    EXPECT_EQ(t->Tag(), "Fuel");
    EXPECT_NE(t->GetComponent<engine::physics::TriggerVolume>(), nullptr);
  }
  // The volumes lie in one flat list, four to a tunnel in the model's order: tunnel 2 owns entries
  // 8 to 11.
  ASSERT_EQ(built.tunnelVolumes.size(), world.tunnels.size() * 4);
  for (size_t t = 0; t < world.tunnels.size(); ++t) {
    // Only the counts matter, not the order within the four. Two of each kind give both directions
    // of travel an entry and an exit.
    int in = 0, out = 0;
    for (size_t k = 0; k < 4; ++k) {
      auto* v = built.tunnelVolumes[t * 4 + k];
      (v->tunnelType == scenery::TunnelCamera::TunnelType::Enter ? in : out)++;
      EXPECT_NE(v->Object().GetComponent<engine::physics::TriggerVolume>(), nullptr);
    }
    EXPECT_EQ(in, 2);
    EXPECT_EQ(out, 2);
  }
}

// Drives the truck through every tunnel of the world, one way and the other,
// on the autopilot, starting in the cab view.
TEST_F(DrivingWorldTest, DrivingThroughATunnelEitherWaySwitchesToThePlateViewAndBack) {
  const WorldModel& world = SharedWorld();
  ASSERT_FALSE(world.tunnels.empty());
  for (const Tunnel& t : world.tunnels) {
    for (bool reverse : {false, true}) {
      SCOPED_TRACE(t.name + (reverse ? " backwards" : " forwards"));
      // Each run loads the scene afresh, so the truck, the camera mode and the button lock of the
      // previous run cannot decide this one.
      engine.Scenes().LoadNow(2);
      std::vector<Vec3> line = t.centre;
      // Turning the line round also moves the truck to the opposite carriageway, because the
      // offset is taken to the right of the direction of travel.
      if (reverse) std::reverse(line.begin(), line.end());
      // Keep to the right-hand carriageway, from 60 m before the tube to 60 m after it.
      auto right = [](Vec3 a, Vec3 b) { Vec3 d = (b - a).Normalized(); return Vec3{d.z, 0, -d.x}; };
      // Heading along +z, (0, 0, 1), right gives (1, 0, 0), so the truck keeps 3 m to the +x side.
      // The centre line needs at least two points for these end directions.
      Vec3 d0 = (line[1] - line[0]).Normalized(), d1 = (line.back() - line[line.size() - 2]).Normalized();
      Vec3 start = line.front() - d0 * 60 + right(line[0], line[1]) * 3;
      std::vector<vehicle::Waypoint> way;
      // Each point is shifted by the segment that leads into it. Point 0 is left out, since the
      // truck starts before it and already heads along the first segment.
      for (size_t i = 1; i < line.size(); ++i) way.push_back({line[i] + right(line[i - 1], line[i]) * 3});
      way.push_back({line.back() + d1 * 60 + right(line[line.size() - 2], line.back()) * 3});
      data::Truck truck;
      truck.truckPower = 480;
      truck.truckTroq = 2300;
      truck.fuelTank = 400;
      auto& controller = SpawnPlayerTruck(Scene(), truck, start, engine::Quat::LookRotation(d0));
      auto& camera = *BuildPlayerCamera(Scene(), start).GetComponent<vehicle::PlayerCamera>();
      Frames(2);
      camera.SetMode(CameraMode::FPS);
      auto* pilot = controller.Object().GetComponent<vehicle::Autopilot>();
      pilot->SetWaypoints(way);
      pilot->SetTargetSpeedKmh(40);
      pilot->SetEngaged(true);
      auto& button = Scene().Service<scenery::TripCameraButton>();
      // Remembered across frames, because the plate view is over again by the time the truck
      // arrives.
      bool sawPlateCamera = false;
      // At most 5400 frames, or 90 s. At 40 km/h that is about 1000 m of road; a truck that gets
      // stuck ends the loop and fails the arrival check instead of hanging the test.
      for (int f = 0; f < 60 * 90 && !pilot->Arrived(); ++f) {
        Frames(1);
        if (camera.Mode() == CameraMode::Plaka) {
          sawPlateCamera = true;
          EXPECT_TRUE(button.locked);
        }
      }
      EXPECT_TRUE(pilot->Arrived());
      EXPECT_TRUE(sawPlateCamera);
      EXPECT_EQ(camera.Mode(), CameraMode::FPS);
      EXPECT_FALSE(button.locked);
    }
  }
}

// The driving scene is one trip of the job: its start point holds the
// selected truck, a pick-up site of the job's kind in the start city is open
// with the trailer waiting, and a drop-off site waits in the finish city.
TEST_F(DrivingWorldTest, TheTripStartsWithTheTruckAtTheStartPointAndTheJobsSitesOpen) {
  // The test picks no job, so the trip is expected to be the first one in the catalogue.
  const data::Mission& job = data::SharedGameResource().Missions.at(0);
  engine.Scenes().LoadNow(3);
  Frames(2);
  auto* manager = GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->State(), TripState::Running);
  auto* truck = vehicle::ActiveVehicle();
  ASSERT_NE(truck, nullptr);
  EXPECT_EQ(&truck->Object(), manager->TruckObject());
  const WorldModel& world = SharedWorld();
  const City& city = world.cities.at(size_t(job.StartCityIndex));
  bool vehicleJob = job.MissionType == data::MyEnums::MissionType::Vehicle;
  const Pose& spawn = vehicleJob ? city.vehicleStart : city.tillStart;
  // Looser than the placement checks on the bare world, because two frames have run since the
  // truck was put down.
  EXPECT_LT(engine::Distance(truck->Object().Position(), spawn.position), 0.5f);

  ASSERT_NE(manager->PickupSite(), nullptr);
  ASSERT_NE(manager->DropoffSite(), nullptr);
  EXPECT_TRUE(manager->PickupSite()->ActiveInHierarchy());
  EXPECT_TRUE(manager->DropoffSite()->ActiveInHierarchy());
  // Two steps up from a site: first the pick-up or drop-off list, then the city's own object.
  EXPECT_EQ(manager->PickupSite()->Parent()->Parent(), manager->Citys.at(size_t(job.StartCityIndex)).Transform);
  EXPECT_EQ(manager->DropoffSite()->Parent()->Parent(), manager->Citys.at(size_t(job.FinishCityIndex)).Transform);
  // The live object is matched to its model by name. With no match in the start city suits stays
  // false and the test fails.
  bool suits = false;
  for (const PickupSite& s : city.pickups)
    if (s.name == manager->PickupSite()->Name()) suits = vehicleJob ? s.suitsVehicle : s.suitsTill;
  EXPECT_TRUE(suits);
  ASSERT_NE(manager->PeekTruckTrailer(), nullptr);
  // The cast reaches the component side of the trailer, which is what gives its game object and
  // position. It yields null if the trailer is not a component.
  auto* trailer = dynamic_cast<engine::Component*>(manager->PeekTruckTrailer());
  ASSERT_NE(trailer, nullptr);
  EXPECT_LT(engine::Distance(trailer->Object().Position(), manager->PickupSite()->Position()), 60.0f);
  // The job's route variant is open.
  EXPECT_TRUE(manager->traffic.roadAndCars.at(size_t(job.RoadsAndCars)).road->ActiveInHierarchy());
}

}  // namespace
}  // namespace trip

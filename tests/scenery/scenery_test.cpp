// The scene components of the cameras, tunnels, walking body, map icon,
// guidance and roadside scenery, on small fixture scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/data_pool.h"
#include "data/mission.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/light_pool.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/memory_pref_store.h"
#include "scenery/camera_button.h"
#include "scenery/character_control.h"
#include "scenery/environment_random.h"
#include "scenery/follow_truck_icon.h"
#include "scenery/navigation_setting.h"
#include "scenery/street_lights.h"
#include "scenery/traffic_car.h"
#include "scenery/traffic_lane.h"
#include "scenery/tunnel_camera.h"
#include "vehicle/driving_controls.h"
#include "vehicle/player_camera.h"
#include "vehicle/truck_builder.h"
#include "vehicle/vehicle_controller.h"

namespace scenery {
namespace {

using engine::Vec3;
using vehicle::CameraMode;
namespace phys = engine::physics;

// Runs an engine on a clock that moves only through Frames, with one scene of flat ground. A test
// assigns `build` to add its own objects and then calls Load, which runs it.
class SceneryTest : public ::testing::Test {
 protected:
  SceneryTest() : engine(clock) {
    // The echo setting belongs to the log as a whole, not to this engine, so the destructor turns
    // it back on.
    engine::Log::SetEcho(false);
    engine.Scenes().Register(0, "Flat", [this](engine::Scene& s) {
      auto& ground = s.CreateObject("Ground");
      // Half the side of the ground, which gives a square 4000 across for trucks and cars to drive
      // on. The index order makes both triangles face up.
      const float e = 2000;
      ground.AddComponent<phys::RigidBody>(
                phys::BodyKind::Static,
                phys::Shape::TriangleMesh({{-e, 0, -e}, {e, 0, -e}, {e, 0, e}, {-e, 0, e}}, {0, 2, 1, 0, 3, 2}))
          .SetGround(true);
      // An empty std::function throws when called, and tests may load the bare ground. `build`
      // runs again on a further Load, so pointers it fills in then refer to the new objects.
      if (build) build(s);
    });
  }
  ~SceneryTest() override { engine::Log::SetEcho(true); }
  void Load() { engine.Scenes().LoadNow(0); }
  engine::Scene& Scene() { return *engine.Scenes().Active(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // A frame is a sixtieth of a second of virtual time, so 60 frames are one second however
      // fast the test runs.
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
  }
  // Must stay declared before `engine`, whose constructor receives it: members are built in this
  // order and destroyed in reverse.
  engine::VirtualClock clock;
  engine::Engine engine;
  std::function<void(engine::Scene&)> build;
};

// ---- Tunnels ---------------------------------------------------------------

// The four volumes of one tunnel in the order a truck meets them from end A:
// A's way out (outside), A's way in, B's way in, B's way out (outside).
class TunnelTest : public SceneryTest {
 protected:
  void SetUp() override {
    build = [this](engine::Scene& s) {
      // All four volumes hold the same passage, so what one end records is known at the other.
      auto passage = std::make_shared<TunnelPassage>();
      using T = TunnelCamera::TunnelType;
      // Makes volumes 0 and 3 the outer exits and 1 and 2 the entrances, the numbers used by the
      // `order` lists below.
      for (T t : {T::Exit, T::Enter, T::Enter, T::Exit})
        volumes.push_back(&s.CreateObject("Volume").AddComponent<TunnelCamera>(t, passage));
      camera = &s.CreateObject("Camera").AddComponent<vehicle::PlayerCamera>();
      player = &s.CreateObject("Truck");
      player->SetTag("Player");
      other = &s.CreateObject("Car");
      other->SetTag("Traffic");
    };
    Load();
    // Done after Load, because Scene() returns the active scene and that must be the new one.
    Scene().Service<TripCameraButton>().button = &Scene().CreateObject("Button").AddComponent<engine::ui::Button>();
  }
  bool Pressable() { return Scene().Service<TripCameraButton>().button->Interactable(); }
  std::vector<TunnelCamera*> volumes;
  vehicle::PlayerCamera* camera = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* other = nullptr;
};

TEST_F(TunnelTest, EitherWayThroughTheViewSwitchesToThePlateAndBackToTheViewBefore) {
  struct Case {
    const char* name;
    CameraMode before;
    std::vector<int> order;  // volumes in the order the truck meets them
  };
  const std::vector<Case> cases{
      {"chase view, from A", CameraMode::TPS, {0, 1, 2, 3}},
      {"chase view, from B", CameraMode::TPS, {3, 2, 1, 0}},
      {"cab view, from A", CameraMode::FPS, {0, 1, 2, 3}},
      {"cab view, from B", CameraMode::FPS, {3, 2, 1, 0}},
      {"high view, turned back inside", CameraMode::MyTop, {0, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The press that ends the previous case may have changed the view, so each case sets its own.
    camera->SetMode(c.before);
    // The trigger is called directly; no truck has to drive through.
    volumes[size_t(c.order[0])]->OnTriggerEntered(*player);  // outside: not in the tunnel yet
    EXPECT_EQ(camera->Mode(), c.before);
    EXPECT_TRUE(Pressable());
    volumes[size_t(c.order[1])]->OnTriggerEntered(*player);
    EXPECT_EQ(camera->Mode(), CameraMode::Plaka);
    EXPECT_FALSE(Pressable());
    EXPECT_FALSE(PressCameraButton(Scene()));
    EXPECT_EQ(camera->Mode(), CameraMode::Plaka);
    // A second entrance must not store the current view as the one to go back to. It would
    // remember Plaka, and the exit would then leave the plate view on.
    volumes[size_t(c.order[2])]->OnTriggerEntered(*player);  // the far way in, or the same one again
    EXPECT_EQ(camera->Mode(), CameraMode::Plaka);
    volumes[size_t(c.order[3])]->OnTriggerEntered(*player);
    EXPECT_EQ(camera->Mode(), c.before);
    EXPECT_TRUE(Pressable());
    EXPECT_TRUE(PressCameraButton(Scene()));
  }
}

TEST_F(TunnelTest, AnyOtherTagChangesNothing) {
  camera->SetMode(CameraMode::FPS);
  for (auto* v : volumes) v->OnTriggerEntered(*other);
  EXPECT_EQ(camera->Mode(), CameraMode::FPS);
  EXPECT_TRUE(Pressable());
  // The views alone would not reveal a passage wrongly marked as entered, so the flag is checked
  // too.
  EXPECT_FALSE(volumes[1]->Passage().inside);
}

// ---- Walking body ----------------------------------------------------------

class WalkTest : public SceneryTest {
 protected:
  // Puts a walking body with a child camera on the ground and lets it run two frames before a test
  // gives it input.
  void SetUp() override {
    build = [this](engine::Scene& s) {
      auto& body = s.CreateObject("Walker");
      body.SetPosition({0, 0.1f, 0});
      controller = &body.AddComponent<phys::CharacterController>();
      body.CreateChild("Camera");
      walk = &body.AddComponent<CharacterControl>();
      // The control asks this function for its input, so a test changes `held` and the next frame
      // uses it.
      walk->input = [this] { return held; };
    };
    Load();
    Frames(2);
  }
  WalkInput held;
  CharacterControl* walk = nullptr;
  phys::CharacterController* controller = nullptr;
};

TEST_F(WalkTest, ShiftHurriesAndDiagonalsAreNoFaster) {
  struct Case {
    const char* name;
    float h, v;
    bool shift;
    float speed;
  };
  // The input is cut to length 1, not stretched to it. Full diagonal input has length 1.41 and
  // would give 14.1 without the cut, but half input must stay at half speed, 5. Shift raises the
  // top speed from 10 to 16.
  const Case cases[] = {
      {"ahead", 0, 1, false, 10},     {"sideways", 1, 0, false, 10}, {"diagonal", 1, 1, false, 10},
      {"ahead, Shift", 0, 1, true, 16}, {"diagonal, Shift", -1, 1, true, 16}, {"half", 0, 0.5f, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    held = {c.h, c.v, 0, 0, c.shift};
    Frames(1);
    EXPECT_NEAR(controller->WalkVelocity().Length(), c.speed, 1e-3f);
  }
}

TEST_F(WalkTest, PitchPastTheLimitMustBeUndoneBeforeTheViewTurnsBack) {
  // Euler angles may be reported from 0 to 360, so an upward pitch of 290 is turned into -70 for
  // the checks.
  auto pitch = [&] {
    float x = walk->cam->LocalRotation().EulerAngles().x;
    return x > 180 ? x - 360 : x;
  };
  held.mouseY = 6;  // 6 × 100 × 1/60 = 10 degrees upward a frame
  Frames(12);       // 120 degrees up: 50 past the limit
  // The running angle is kept unlimited and only the view stops at -70. That is why turning back
  // first has to use up the 50 degrees beyond it.
  EXPECT_NEAR(walk->xRotation, -120, 1e-2f);
  EXPECT_NEAR(pitch(), -70, 0.1f);
  held.mouseY = -6;
  // -120 + 40 = -80, which the view still shows as -70; the two frames after that bring it to -60.
  Frames(4);  // 40 degrees back: still past the limit
  EXPECT_NEAR(pitch(), -70, 0.1f);
  Frames(2);  // 60 back: 10 inside it
  EXPECT_NEAR(pitch(), -60, 0.1f);
}

// ---- Map icon --------------------------------------------------------------

TEST_F(SceneryTest, TheMapIconStaysOnTheDrivingTruckAndKeepsItsOrientation) {
  vehicle::VehicleController* truck = nullptr;
  FollowTruckIcon* icon = nullptr;
  build = [&](engine::Scene& s) {
    truck = &vehicle::BuildTruck(s, "Truck", vehicle::TruckSpec::Tractor(), {0, 0, 0}, 30);
    icon = &s.CreateObject("Icon").AddComponent<FollowTruckIcon>();
  };
  Load();
  // A heading unlike the truck's 30, so an icon that copied the truck's rotation would be noticed.
  engine::Quat turned = engine::Quat::AngleAxis(17, Vec3::Up());
  icon->Object().SetRotation(turned);
  vehicle::DriveInput in;
  in.throttle = 1;
  // Steering makes the truck turn as it drives, which puts the icon's fixed orientation to the
  // test.
  in.steer = 0.4f;
  truck->Object().GetComponent<vehicle::DrivingControls>()->Held().Set(in);
  for (int f = 0; f < 240; ++f) {
    Frames(1);
    // Checked after every frame, so an icon trailing one frame behind the moving truck fails.
    EXPECT_LT(engine::Distance(icon->Object().Position(), truck->Object().Position()), 1e-4f);
  }
  // Makes sure the truck really drove off; a parked one would let an icon that never moves pass.
  EXPECT_GT(engine::Distance(truck->Object().Position(), Vec3{}), 5.0f);
  EXPECT_NEAR(icon->Object().Rotation().Yaw(), 17, 1e-3f);
}

// ---- Street lamps -----------------------------------------------------------

// The lamps burn while the driven truck's headlights are on: the heads glow
// and their pools of light show; switched off, the heads are the grey they
// were built with again.
TEST_F(SceneryTest, StreetLampsLightWithTheTrucksHeadlights) {
  namespace gfx = engine::graphics;
  vehicle::VehicleController* truck = nullptr;
  StreetLights* lights = nullptr;
  gfx::MeshRenderer* head = nullptr;
  engine::GameObject* pool = nullptr;
  const engine::Color grey = engine::Color::Rgb(200, 200, 190);
  build = [&](engine::Scene& s) {
    truck = &vehicle::BuildTruck(s, "Truck", vehicle::TruckSpec::Tractor(), {0, 0, 0}, 0);
    auto& lamps = s.CreateObject("Street Lamps");
    lights = &lamps.AddComponent<StreetLights>();
    auto& lamp = lamps.CreateChild("Lamp");
    head = &lamp.CreateChild("Head").AddComponent<gfx::MeshRenderer>(gfx::meshes::Box(), gfx::Material{grey});
    pool = &gfx::AddLightPool(lamp, {}, 8, engine::Color::Rgb(120, 100, 60));
    // Registers the head and its pool together, so both change with the headlights.
    lights->Add(*head, *pool);
  };
  Load();
  Frames(1);
  EXPECT_FALSE(lights->Lit());
  // The test never hides the pool itself, so StreetLights must have done so by the first frame.
  EXPECT_FALSE(pool->ActiveInHierarchy());
  EXPECT_FALSE(head->material.unlit);
  truck->GetDashboard().SetLights(true);
  // The lamps follow the dashboard when a frame runs, not at the moment of the switch.
  Frames(1);
  EXPECT_TRUE(lights->Lit());
  EXPECT_TRUE(pool->ActiveInHierarchy());
  EXPECT_TRUE(head->material.unlit) << "a burning head glows whatever the light";
  truck->GetDashboard().SetLights(false);
  Frames(1);
  EXPECT_FALSE(pool->ActiveInHierarchy());
  EXPECT_EQ(head->material.color, grey);
}

// ---- Traffic cars ----------------------------------------------------------

// A car at its lane's end starts over at the beginning; while the truck
// stands there it waits, since landing on the truck would fling it away.
TEST_F(SceneryTest, ACarStartsItsLaneOverOnlyOnceTheTruckIsClearOfTheStart) {
  vehicle::VehicleController* truck = nullptr;
  TrafficCar* car = nullptr;
  build = [&](engine::Scene& s) {
    truck = &vehicle::BuildTruck(s, "Truck", vehicle::TruckSpec::Tractor(), {0, 0, 0}, 0);
    // The lane starts 3 m beside the truck's origin and is 62 m long. The car is put at 58, so it
    // soon reaches the end.
    auto lane = std::make_shared<TrafficLane>(std::vector<Vec3>{{3, 0, 2}, {3, 0, -60}});
    auto& o = s.CreateObject("Car");
    o.AddComponent<phys::RigidBody>(phys::BodyKind::Kinematic, phys::Shape::Box({0.9f, 0.7f, 2.2f}));
    car = &o.AddComponent<TrafficCar>(lane, 58, 60, 4.4f);
  };
  Load();
  const float end = car->Lane().Length();
  // Two seconds are ample for the last 4 m. A car that did not wait would be back near the
  // beginning by now.
  Frames(120);
  EXPECT_GT(car->Distance(), end - 1);
  EXPECT_EQ(car->Holding(), 2);
  EXPECT_LT(truck->Speed(), 1.0f);
  // The truck must not have been pushed: a car set down on it would have moved it.
  EXPECT_LT(engine::Distance(truck->Object().Position(), Vec3{}), 0.5f);

  // Takes the truck 40 m aside, which clears the start; the car then has half a second to start
  // over.
  truck->Body().Teleport({-40, 0, 0}, engine::Quat::AngleAxis(0, Vec3::Up()));
  Frames(30);
  EXPECT_LT(car->Distance(), 10.0f);
  // The body must have moved with the distance counter, so that it really stands on the lane at
  // that point.
  EXPECT_LT(engine::Distance(car->Object().Position(), car->Lane().PointAt(car->Distance())), 1e-3f);
}

// Nor where it would land in front of a truck driving toward it.
TEST_F(SceneryTest, ACarDoesNotStartItsLaneOverInFrontOfAnOncomingTruck) {
  vehicle::VehicleController* truck = nullptr;
  build = [&](engine::Scene& s) { truck = &vehicle::BuildTruck(s, "Truck", vehicle::TruckSpec::Tractor(), {}, 0); };
  Load();
  vehicle::DriveInput in;
  in.throttle = 1;
  auto* controls = truck->Object().GetComponent<vehicle::DrivingControls>();
  controls->Held().Set(in);
  // Accelerates for 30 seconds at most, so a truck that can't reach the speed fails the check
  // below instead of looping forever.
  for (int i = 0; i < 60 * 30 && truck->Speed() < 30; ++i) Frames(1);
  ASSERT_GE(truck->Speed(), 30);
  // 40 m ahead of the truck, across its way.
  float z = truck->Object().Position().z + 40;
  // The lane starts on the truck's own line and leads off sideways, so the start is straight ahead
  // of it. The car is created only now, when the truck is fast enough and the 40 m can be measured
  // from where it is.
  auto lane = std::make_shared<TrafficLane>(std::vector<Vec3>{{0, 0, z}, {60, 0, z}});
  auto& o = Scene().CreateObject("Car");
  o.AddComponent<phys::RigidBody>(phys::BodyKind::Kinematic, phys::Shape::Box({0.9f, 0.7f, 2.2f}));
  TrafficCar& car = o.AddComponent<TrafficCar>(lane, 59.5f, 60, 4.4f);
  // The car is half a metre from its lane's end, so ten frames are enough to get there. The truck
  // is still well short of the start, and only its approach can hold the car back.
  Frames(10);
  EXPECT_GT(car.Distance(), 59);

  in = {};
  in.brake = 1;
  controls->Held().Set(in);
  for (int i = 0; i < 60 * 10 && truck->Speed() > 0.5f; ++i) Frames(1);
  // The truck has to stop more than 15 m short of the start. Nearer than that, a car that went on
  // waiting could be right to do so.
  ASSERT_LT(truck->Object().Position().z, z - 15);
  Frames(30);
  EXPECT_LT(car.Distance(), 10);
}

// A car that the truck stands in front of, or creeps into, never stands
// pressed against it: it keeps clear of the truck's body (backing away from
// one that comes on) and, kept waiting a few seconds, starts its lane over.
TEST_F(SceneryTest, ACarBlockedByTheTruckKeepsClearOfItAndGivesUp) {
  // One meeting of car and truck. The lane's start decides whether giving up is expected: far
  // behind the car it can start over, near the truck it can't.
  struct Case {
    const char* name;
    float heading;    // of the truck, which stands at z = 100; the lane runs toward +z
    float creepKmh;   // the truck then drives on slowly toward the car; 0 stands
    float laneStart;  // z; this near the truck the car cannot start over unseen
    bool startsOver;
  };
  const std::vector<Case> cases{
      {"truck facing the car in its lane, creeping into it", 180, 5, -300, true},
      {"truck standing across the lane", 90, 0, -300, true},
      {"truck facing the car, standing", 180, 0, -300, true},
      {"truck creeping into it near the lane's start", 180, 5, 0, false},
      {"truck driving on into it near the lane's start", 180, 15, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vehicle::VehicleController* truck = nullptr;
    TrafficCar* car = nullptr;
    build = [&](engine::Scene& s) {
      truck = &vehicle::BuildTruck(s, "Truck", vehicle::TruckSpec::Tractor(), {0, 0, 100}, c.heading);
      auto lane = std::make_shared<TrafficLane>(std::vector<Vec3>{{0, 0, c.laneStart}, {0, 0, 300}});
      auto& o = s.CreateObject("Car");
      // The compound raises the box by half its height, so its underside is level with the
      // object's origin on the ground.
      o.AddComponent<phys::RigidBody>(phys::BodyKind::Kinematic,
                                      phys::Shape::Compound().Add(phys::Shape::Box({0.9f, 0.7f, 2.2f}), {0, 0.7f, 0}));
      // Subtracting the lane's start puts the car at z = 40 in all cases: a lane from -300 gives
      // distance 340, one from 0 gives 40. The truck is then 60 m ahead.
      car = &o.AddComponent<TrafficCar>(lane, 40 - c.laneStart, 60, 4.4f);
    };
    Load();
    auto* controls = truck->Object().GetComponent<vehicle::DrivingControls>();
    // The room between the car's front bumper and the nearest corner of the
    // truck's body, along the lane.
    auto room = [&] {
      // The corners are turned with the truck and the one with the lowest z counts, so this works
      // for any heading. At 180 degrees the nose is nearest, at 96.5; at 90 degrees it is the
      // side, at 98.75.
      float nearest = 1e9f;
      for (float x : {-1.25f, 1.25f})
        for (float z : {-3.7f, 3.5f}) nearest = std::min(nearest, truck->Object().TransformPoint({x, 0, z}).z);
      return nearest - (car->Object().Position().z + car->Length() / 2);
    };
    float least = 1e9f;
    auto watch = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        Frames(1);
        // A car that has started over is far away and says nothing about keeping clear, so only
        // places beyond z = 30 count.
        if (car->Object().Position().z > 30) least = std::min(least, room());
      }
    };
    // Four seconds let the car drive up and stop, so the truck starts creeping toward a car that
    // already waits.
    watch(60 * 4);
    ASSERT_GT(car->Object().Position().z, 70);
    EXPECT_EQ(car->Holding(), 2);
    Vec3 from = truck->Object().Position();
    if (c.creepKmh > 0) {
      for (int i = 0; i < 60 * 8; ++i) {
        vehicle::DriveInput in;
        // Half throttle below the wanted speed and none above it keeps the truck near a steady
        // creep.
        in.throttle = truck->Speed() < c.creepKmh ? 0.5f : 0;
        controls->Held().Set(in);
        watch(1);
      }
      // Eight seconds at 5 km/h cover about 11 m. Less than 7 m would mean that the car held the
      // truck up instead of giving way.
      EXPECT_GT(engine::Distance(truck->Object().Position(), from), 7.0f) << "the car stopped the truck";
      vehicle::DriveInput in;
      in.brake = 1;
      controls->Held().Set(in);
    }
    // Leaves time for a waiting car to give up, also in the cases where the truck only stands.
    watch(60 * 8);
    EXPECT_GT(least, 0.5f);
    // In the other cases nothing is asked about starting over; the car only has to keep its
    // distance and stay on its lane.
    if (c.startsOver) {
      // Below 0 is possible only on the lanes that begin at -300, and there only near the
      // beginning, since the car set out from 40.
      EXPECT_LT(car->Object().Position().z, 0) << "still waiting in front of the truck";
    }
    EXPECT_LT(engine::Distance(car->Object().Position(), car->Lane().PointAt(car->Distance())), 1e-3f);
  }
}

// With another car close behind it there is no backing away: a car between
// it and a truck coming on starts its lane over at once.
TEST_F(SceneryTest, ACarBoxedInBetweenTheTruckAndTheCarBehindStartsOverAtOnce) {
  vehicle::VehicleController* truck = nullptr;
  TrafficCar* front = nullptr;
  build = [&](engine::Scene& s) {
    truck = &vehicle::BuildTruck(s, "Truck", vehicle::TruckSpec::Tractor(), {0, 0, 100}, 180);
    auto lane = std::make_shared<TrafficLane>(std::vector<Vec3>{{0, 0, -300}, {0, 0, 300}});
    // Both cars share one lane object, placed by their distance along it.
    auto car = [&](const char* name, float along) {
      auto& o = s.CreateObject(name);
      o.AddComponent<phys::RigidBody>(phys::BodyKind::Kinematic,
                                      phys::Shape::Compound().Add(phys::Shape::Box({0.9f, 0.7f, 2.2f}), {0, 0.7f, 0}));
      return &o.AddComponent<TrafficCar>(lane, along, 60, 4.4f);
    };
    // Standing 2.5 m short of the truck's nose, a metre ahead of the next car.
    front = car("Front", 391.8f);
    // This car's centre is at z = 86.4 and its front at 88.6; the other's rear is at 91.8 - 2.2 =
    // 89.6. That one metre leaves the front car no room to back into.
    car("Behind", 386.4f);
  };
  Load();
  auto* controls = truck->Object().GetComponent<vehicle::DrivingControls>();
  float least = 1e9f;
  // Three seconds, much less than the twelve or more given to a blocked car above: here the car
  // must not sit out a wait.
  for (int i = 0; i < 60 * 3; ++i) {
    vehicle::DriveInput in;
    in.throttle = truck->Speed() < 5 ? 0.5f : 0;
    controls->Held().Set(in);
    Frames(1);
    // Measures the gap only while the front car is still before the truck; after it starts over
    // the distance means nothing.
    if (front->Object().Position().z > 30)
      least = std::min(least, truck->Object().TransformPoint({0, 0, 3.5f}).z - (front->Object().Position().z + 2.2f));
  }
  EXPECT_GT(least, 0.5f);
  EXPECT_LT(front->Object().Position().z, 0) << "still standing in front of the truck";
}

// ---- Guidance by job kind --------------------------------------------------

class GuidanceTest : public SceneryTest {
 protected:
  void SetUp() override {
    // The data pool is shared by the whole program. It is reset and given a store in memory, so
    // the test neither sees nor leaves saved data, and TearDown drops the job it set.
    data::DataPool::Reset();
    data::DataPool::UseStore(std::make_shared<engine::store::MemoryPrefStore>());
  }
  void TearDown() override { data::DataPool::Reset(); }
};

TEST_F(GuidanceTest, OnlyTheGuidanceOfTheJobsKindStays) {
  using Kind = data::MyEnums::MissionType;
  for (Kind kind : {Kind::Till, Kind::Vehicle}) {
    SCOPED_TRACE(int(kind));
    auto job = std::make_shared<data::Mission>();
    job->MissionType = kind;
    // The job must be in the pool before Load, so that the guidance finds it when the scene
    // starts.
    data::DataPool::Instance().SetMission(job);
    NavigationSeting* nav = nullptr;
    build = [&](engine::Scene& s) {
      nav = &s.CreateObject("Navigation").AddComponent<NavigationSeting>();
      for (int i = 0; i < 2; ++i) nav->tills.push_back(&s.CreateObject("Till"));
      for (int i = 0; i < 2; ++i) nav->vehicles.push_back(&s.CreateObject("Vehicle"));
      nav->tills[1]->SetActive(false);  // authored hidden: stays so
    };
    Load();
    Frames(1);
    bool till = kind == Kind::Till;
    EXPECT_EQ(nav->tills[0]->ActiveSelf(), till);
    // Holds for both kinds: the component hides the wrong guidance but must not switch on what was
    // hidden to begin with.
    EXPECT_FALSE(nav->tills[1]->ActiveSelf());
    EXPECT_EQ(nav->vehicles[0]->ActiveSelf(), !till);
    EXPECT_EQ(nav->vehicles[1]->ActiveSelf(), !till);
  }
}

// ---- Roadside scenery ------------------------------------------------------

TEST_F(SceneryTest, EachStartShowsOneTruckAndOneTrailerWithEqualChance) {
  EnviromentRandom* random = nullptr;
  build = [&](engine::Scene& s) {
    random = &s.CreateObject("Scenery").AddComponent<EnviromentRandom>();
    for (int i = 0; i < 3; ++i) random->trucks.push_back(&s.CreateObject("Truck " + std::to_string(i)));
    for (int i = 0; i < 2; ++i) random->trailerRandom.push_back(&s.CreateObject("Trailer " + std::to_string(i)));
    // All start hidden, so whatever is visible later was switched on by the component.
    for (auto* o : random->trucks) o->SetActive(false);
    for (auto* o : random->trailerRandom) o->SetActive(false);
  };
  // A fixed seed repeats the same draws on every run, so the shares checked at the end don't vary
  // by chance.
  engine::Random::Seed(20240613);
  const int starts = 1500;
  std::map<int, int> trucks, trailers;
  for (int n = 0; n < starts; ++n) {
    // Loading again builds new objects and a new component, so nothing shown in the previous start
    // carries over.
    Load();
    Frames(1);
    int shown = 0;
    for (int i = 0; i < 3; ++i)
      if (random->trucks[size_t(i)]->ActiveSelf()) ++shown, ++trucks[i];
    EXPECT_EQ(shown, 1);
    shown = 0;
    for (int i = 0; i < 2; ++i)
      if (random->trailerRandom[size_t(i)]->ActiveSelf()) ++shown, ++trailers[i];
    // Stops at the first bad start, since the counts below assume one trailer in each.
    ASSERT_EQ(shown, 1);
  }
  // Within four standard deviations of an even share.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(trucks[i], starts / 3.0, 4 * std::sqrt(starts * (1 / 3.0) * (2 / 3.0)));
  // In numbers, 750 give or take 77 for a trailer, and 500 give or take 73 for a truck in the loop
  // above.
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(trailers[i], starts / 2.0, 4 * std::sqrt(starts * 0.25));
}

TEST_F(SceneryTest, EmptySetsShowNothingInsteadOfFailing) {
  // Both lists are left empty, so a draw that indexed them without looking at their size would
  // read outside them.
  build = [](engine::Scene& s) { s.CreateObject("Scenery").AddComponent<EnviromentRandom>(); };
  Load();
  EXPECT_NO_THROW(Frames(1));
}

}  // namespace
}  // namespace scenery

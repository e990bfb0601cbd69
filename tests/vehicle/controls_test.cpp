// The cab: engine notifications, fuel use, the gear routine, the dashboard
// buttons, the game's brake, fuel stops and hits, the camera and control modes.
#include "engine/physics/trigger_volume.h"
#include "vehicle/camera_anchor.h"
#include "vehicle/driving_controls.h"
#include "vehicle/keyboard_input.h"
#include "vehicle/player_camera.h"
#include "vehicle_fixture.h"

namespace vehicle::test {
namespace {

using engine::Vec3;

TEST_F(VehicleTest, APlacedTruckIsActiveAndStartsItsEngineOnce) {
  AddTruck();
  // The listeners are attached before the first frame runs, so the truck's own start is counted as
  // well.
  int started = 0, stopped = 0;
  truck->engineStarted.AddListener([&] { ++started; });
  truck->engineStopped.AddListener([&] { ++stopped; });
  EXPECT_EQ(ActiveVehicle(), truck);
  Frames(2);
  EXPECT_TRUE(truck->EngineRunning());
  truck->StartEngine();  // already running: no second notification
  EXPECT_EQ(started, 1);
  // The button toggles: the first press stops the running engine and the second starts it, which
  // brings the counts to one stop and two starts.
  truck->EngineButton();
  truck->EngineButton();
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(started, 2);
  truck->Object().SetActive(false);
  EXPECT_EQ(ActiveVehicle(), nullptr);
}

TEST_F(VehicleTest, FuelFallsWhileTheEngineRunsAndNotWhileItIsOff) {
  AddTruck();
  EXPECT_FLOAT_EQ(truck->FuelCapacity(), TruckSpec::Tractor().fuelTankLitres);
  Seconds(1);
  float idle0 = truck->FuelLevel();
  // Idling, standing with the engine off and driving are each measured over the same 30 seconds,
  // so the amounts compare directly.
  Seconds(30);
  float idleUse = idle0 - truck->FuelLevel();
  EXPECT_GT(idleUse, 0);
  truck->StopEngine();
  float off = truck->FuelLevel();
  Seconds(30);
  // Exact equality is intended: a stopped engine must not burn even a rounding error's worth.
  EXPECT_EQ(truck->FuelLevel(), off);
  truck->StartEngine();
  Drive(1, 0, 0);
  float driving0 = truck->FuelLevel();
  Seconds(30);
  EXPECT_GT(driving0 - truck->FuelLevel(), 5 * idleUse);  // working hard burns far more than idling

  truck->SetFuelLevel(0.001f);
  Seconds(1);
  EXPECT_FALSE(truck->EngineRunning());  // ran dry
  // Starting on an empty tank is refused without an exception; the engine just stays off until
  // fuel is added.
  truck->StartEngine();
  EXPECT_FALSE(truck->EngineRunning());
  // A level above the tank's size is cut to the capacity, so a caller can fill up without knowing
  // how big the tank is.
  truck->SetFuelLevel(1e9f);  // as a fuel stop or the continue after an ad fills it
  EXPECT_EQ(truck->FuelLevel(), truck->FuelCapacity());
  truck->StartEngine();
  EXPECT_TRUE(truck->EngineRunning());
  // NaN compares false with everything, so a range limit alone may not catch it. It is rejected
  // with an exception, and the level set before stays.
  EXPECT_THROW(truck->SetFuelLevel(std::nanf("")), std::invalid_argument);
  EXPECT_EQ(truck->FuelLevel(), truck->FuelCapacity());
}

TEST_F(VehicleTest, FuelUseGrowsWithThrottleAndATrailerAndTheLampLightsWhenLow) {
  AddTruck();
  Seconds(1);
  // Fuel used pulling away from a stand for 4 s at a throttle.
  auto pullAway = [&](float throttle) {
    // Eight seconds of braking come first so that both runs start from a stand; otherwise the hard
    // run would begin with the speed left by the gentle one.
    Drive(0, 0, 1);
    Seconds(8);
    float before = truck->FuelLevel();
    Drive(throttle, 0, 0);
    Seconds(4);
    return before - truck->FuelLevel();
  };
  float gentle = pullAway(0.3f), hard = pullAway(1);
  EXPECT_GT(hard, 1.5f * gentle);
  // The same load with a trailer coupled burns more.
  EXPECT_GT(FuelTank::LitresPerHour(300, 150, true), FuelTank::LitresPerHour(300, 150, false));
  Drive(0, 0, 1);
  Seconds(8);
  AddTrailerBehind(0.5f);
  trailer->SetEnabled(true);
  trailer->Couple();
  Seconds(1);
  // Both rates are read with the brake held and no throttle, which leaves the coupled trailer as
  // the difference between them.
  float idleCoupled = truck->FuelRate();
  trailer->Uncouple();
  Seconds(1);
  EXPECT_GT(idleCoupled, truck->FuelRate());

  // The two levels bracket the lamp's threshold: 16% of the tank is not yet low, 14% is.
  truck->SetFuelLevel(truck->FuelCapacity() * 0.16f);
  EXPECT_FALSE(truck->FuelLow());
  truck->SetFuelLevel(truck->FuelCapacity() * 0.14f);
  EXPECT_TRUE(truck->FuelLow());
}

TEST_F(VehicleTest, AStrongerCatalogueTruckPullsHarder) {
  // The showroom's first and last trucks, each from a stand at full throttle for 8 s.
  auto speedAfter = [&](int power, int torque, int tank, float x) {
    truck = &BuildTruck(Scene(), "Truck" + std::to_string(power), TruckSpec::FromCatalogue(power, torque, tank),
                        {x, 0, 0}, 0);
    Frames(2);
    Drive(1, 0, 0);
    Seconds(8);
    float kmh = truck->Speed();
    // Each truck is switched off after its run, so the next one is measured without the first
    // still active beside it.
    truck->Object().SetActive(false);
    return kmh;
  };
  float first = speedAfter(280, 560, 50, 0), last = speedAfter(770, 940, 108, 40);
  EXPECT_GT(last, first + 5);
  EXPECT_GT(first, 20) << "the weakest truck still gets going";
}

TEST_F(VehicleTest, ChangeGearAlternatesReverseAndFirstAndTheTruckFollows) {
  AddTruck();
  Seconds(0.5);
  // The routine is started by name with the target gear as its argument: -1 for reverse, 0 for
  // first. It gets a second to finish before the gear is read.
  ASSERT_TRUE(truck->StartRoutineNamed("ChangeGear", -1));
  Seconds(1);
  EXPECT_EQ(truck->Gear(), -1);
  Drive(0.6f, 0, 0);  // the pedal in reverse drives backward
  Seconds(3);
  EXPECT_LT(truck->SignedSpeed(), -2);
  // The truck is brought to a halt before the change to first, so the forward speed checked later
  // comes from the new gear.
  Drive(0, 0, 1);
  Seconds(3);
  ASSERT_TRUE(truck->StartRoutineNamed("ChangeGear", 0));
  Seconds(1);
  EXPECT_EQ(truck->Gear(), 0);
  Drive(0.6f, 0, 0);
  Seconds(3);
  EXPECT_GT(truck->SignedSpeed(), 2);

  // The two kinds of bad request differ: an unknown routine name returns false, while a known
  // routine given a gear that does not exist throws.
  EXPECT_FALSE(truck->StartRoutineNamed("NoSuchRoutine", 0));
  EXPECT_THROW(truck->StartRoutineNamed("ChangeGear", 99), std::out_of_range);
}

TEST_F(VehicleTest, DashboardButtonsSwitchTheIndicatorState) {
  AddTruck();
  Dashboard& d = truck->GetDashboard();
  std::vector<std::string> lamps;
  d.burnLeftLight.AddListener([&] { lamps.push_back("left"); });
  d.burnRightLight.AddListener([&] { lamps.push_back("right"); });
  d.burnHazardLight.AddListener([&] { lamps.push_back("hazard"); });
  d.closeLight.AddListener([&] { lamps.push_back("close"); });
  struct Step {
    // A pointer to the button's method lets the table hold each press beside the state it must
    // lead to.
    void (Dashboard::*press)();
    IndicatorState after;
  };
  const Step steps[] = {
      {&Dashboard::LeftIndicatorButton, IndicatorState::Left},  {&Dashboard::LeftIndicatorButton, IndicatorState::Off},
      {&Dashboard::LeftIndicatorButton, IndicatorState::Left},  {&Dashboard::RightIndicatorButton, IndicatorState::Right},
      {&Dashboard::HazardButton, IndicatorState::All},          {&Dashboard::HazardButton, IndicatorState::Off},
  };
  for (const Step& s : steps) {
    (d.*s.press)();
    EXPECT_EQ(d.Indicator(), s.after);
  }
  // Six presses give exactly one event each. Going from left to right, or from right to hazard,
  // reports only the new lamp; closeLight fires only when a press turns the indicators off.
  EXPECT_EQ(lamps, (std::vector<std::string>{"left", "close", "left", "right", "hazard", "close"}));
  // The numbers themselves are pinned, so reordering the enum fails here. All is the bits of Right
  // and Left together: 1 | 2 = 3.
  EXPECT_EQ(int(IndicatorState::Right), 1);
  EXPECT_EQ(int(IndicatorState::Left), 2);
  EXPECT_EQ(int(IndicatorState::All), 3);
}

TEST_F(VehicleTest, KeyboardWorksBesideEveryControlMode) {
  AddTruck();
  KeyboardDriveInput keys;
  // The source is registered by address and lives on this test's stack, so it has to be
  // unregistered before the test returns.
  RegisterDriveInputSource(&keys);
  auto* controls = truck->Object().GetComponent<DrivingControls>();
  // While the truck is active, ControlModes() hands out that truck's own controls; once it is
  // deactivated, at the end, it hands out a different object.
  EXPECT_EQ(&ControlModes(), controls);
  for (MobileControlMode mode : {MobileControlMode::TouchScreen, MobileControlMode::Gyro, MobileControlMode::SteeringWheel}) {
    ControlModes().SetMobileControlMode(mode);
    keys.SetKey("D", true);
    keys.SetKey("Q", true);
    // Q stays down for two frames but must count as one press. Toggling on every held frame would
    // give six toggles over the three modes and end at Off instead of Left.
    Frames(2);
    EXPECT_EQ(truck->DriverInput().steer, 1) << int(mode);
    keys.ReleaseAll();
    Frames(2);
  }
  // Q was pressed three times: left, off, left.
  EXPECT_EQ(truck->GetDashboard().Indicator(), IndicatorState::Left);
  UnregisterDriveInputSource(&keys);
  truck->Object().SetActive(false);
  EXPECT_NE(&ControlModes(), controls);
}

TEST_F(VehicleTest, TheGamesBrakeStopsATruckTheDriverDrives) {
  AddTruck();
  Drive(1, 0, 0);
  Seconds(6);
  ASSERT_GT(truck->Speed(), 20);
  // The throttle from Drive is never released, so the brake has to win against it. The loop ends
  // at 0.5 km/h or after 480 frames, 8 seconds at 60 a second.
  for (int i = 0; i < 60 * 8 && truck->Speed() > 0.5f; ++i) {
    truck->SetBrakeInput(1);  // once a frame, as an arrival zone does
    Frames(1);
  }
  EXPECT_LE(truck->Speed(), 0.5f);
  EXPECT_EQ(truck->BrakeInput(), 1);
}

TEST_F(VehicleTest, FuelStopsAndHitsAreReported) {
  auto& fuel = Scene().CreateObject("Fuel Stop");
  fuel.SetTag("Fuel");
  fuel.SetPosition({0, 2, 40});
  // Box takes half sizes, so the zone spans z 36 to 44.
  fuel.AddComponent<engine::physics::TriggerVolume>(engine::physics::Shape::Box({4, 2, 4}));
  auto& wall = Scene().CreateObject("Wall");
  wall.SetPosition({0, 1.5f, 90});
  wall.AddComponent<engine::physics::RigidBody>(engine::physics::BodyKind::Static,
                                                engine::physics::Shape::Box({5, 1.5f, 0.5f}));
  AddTruck();
  int entered = 0, left = 0, hits = 0;
  // The comparison adds 0 or 1, so entering a zone with another tag would leave the count at 0.
  truck->fuelStopEntered.AddListener([&](engine::GameObject& o) { entered += o.CompareTag("Fuel"); });
  truck->fuelStopExited.AddListener([&](engine::GameObject&) { ++left; });
  truck->hit.AddListener([&](engine::GameObject& o) { hits += &o == &wall; });
  Drive(0.5f, 0, 0);
  // Driving on to z 60 takes the truck right through the zone, so both the entry and the exit have
  // happened before it coasts.
  for (int i = 0; i < 60 * 30 && truck->Object().Position().z < 60; ++i) Frames(1);
  Drive(0, 0, 0);  // coast into the wall
  Seconds(15);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(hits, 1);  // the wall, once; never the ground
}

TEST_F(VehicleTest, ACameraModeTakesEffectAtTheNextLateUpdateAndHangsOnItsAnchor) {
  AddTruck();
  auto& cam = Scene().CreateObject("Camera").AddComponent<PlayerCamera>();
  auto& anchor = Scene().CreateObject("Plaka Anchor");
  anchor.SetPosition({5, 3, 5});
  anchor.AddComponent<CameraAnchor>(CameraMode::Plaka);
  Frames(2);
  cam.SetMode(CameraMode::Plaka);
  EXPECT_EQ(cam.Mode(), CameraMode::Plaka);
  // SetMode only records the request: Mode() changes at once, while AppliedMode() still gives the
  // old view until the next frame moves the camera.
  EXPECT_EQ(cam.AppliedMode(), CameraMode::TPS);
  Frames(1);
  EXPECT_EQ(cam.AppliedMode(), CameraMode::Plaka);
  EXPECT_EQ(cam.Object().Parent(), &anchor);
  EXPECT_LT(engine::Distance(cam.Object().Position(), anchor.Position()), 1e-4);
  // Leaving a hung view must also detach the camera from its anchor, or it would stay a child of
  // it.
  cam.SetMode(CameraMode::TPS);
  Frames(1);
  EXPECT_EQ(cam.Object().Parent(), nullptr);
  EXPECT_LT(cam.Object().Position().z, truck->Object().Position().z);  // behind the truck
  // A bad mode number throws before anything changes, so the requested mode is still TPS.
  EXPECT_THROW(cam.SetModeNumber(9), std::out_of_range);
  EXPECT_EQ(cam.Mode(), CameraMode::TPS);
}

TEST_F(VehicleTest, TheCameraButtonStepsThroughEveryViewThatShowsSomething) {
  AddTruck();
  auto& cam = Scene().CreateObject("Camera").AddComponent<PlayerCamera>();
  Frames(2);
  auto cycle = [&] {
    std::vector<CameraMode> seen{cam.Mode()};
    // Presses until the starting view comes round again; the limit of 20 ends the loop if it never
    // does. A full round leaves the camera where it began, so the next call starts from TPS too.
    for (cam.PressButton(); cam.Mode() != seen.front() && seen.size() < 20; cam.PressButton()) seen.push_back(cam.Mode());
    return seen;
  };
  using M = CameraMode;
  EXPECT_EQ(cycle(), (std::vector<M>{M::TPS, M::FPS, M::WHEEL, M::FIXED, M::CINEMATIC, M::TOP}))
      << "no anchors: no hung views";
  for (M m : {M::Ceiling, M::Plaka}) Scene().CreateObject("Anchor").AddComponent<CameraAnchor>(m);
  // A wall between the roadside spot ahead and the truck.
  auto& wall = Scene().CreateObject("Wall");
  // With its half sizes the wall covers x -2 to 18 and z 24.5 to 25.5. That blocks the FIXED view,
  // which drops out of the next round, while the two anchors add Ceiling and Plaka after TOP.
  wall.SetPosition({8, 5, 25});
  wall.AddComponent<engine::physics::RigidBody>(engine::physics::BodyKind::Static,
                                                engine::physics::Shape::Box({10, 5, 0.5f}));
  Frames(2);
  EXPECT_EQ(cycle(), (std::vector<M>{M::TPS, M::FPS, M::WHEEL, M::CINEMATIC, M::TOP, M::Ceiling, M::Plaka}));
  int presses = 0;
  // Once onButton is set, a press calls it instead of stepping, so the mode stays at TPS.
  cam.onButton = [&] { ++presses; };
  cam.PressButton();
  EXPECT_EQ(presses, 1) << "a scene's own camera button takes over";
  EXPECT_EQ(cam.Mode(), M::TPS);
}

}  // namespace
}  // namespace vehicle::test

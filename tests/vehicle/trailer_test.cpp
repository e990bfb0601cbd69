// Coupling, following, standing and the landing legs.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/trigger_volume.h"

#include "vehicle/autopilot.h"
#include "vehicle/driving_controls.h"
#include "vehicle/test_track.h"
#include "vehicle_fixture.h"

namespace vehicle::test {
namespace {

using engine::Vec3;

TEST_F(VehicleTest, CouplingBringsTheFifthWheelUnderTheKingpin) {
  AddTruck({0, 0, 0}, 30);
  AddTrailerBehind(2.0f);
  Seconds(1);
  trailer->SetEnabled(true);
  trailer->Couple();
  EXPECT_EQ(truck->Trailer(), trailer);
  EXPECT_LT(trailer->KingpinGap(), 0.02);
  EXPECT_EQ(trailer->Object().Tag(), "Trailer");
  Seconds(2);
  EXPECT_LT(trailer->KingpinGap(), 0.03);
  EXPECT_NEAR(trailer->LegHeight(), trailer->Spec().legUpHeight, 1e-6);

  trailer->Uncouple();
  EXPECT_EQ(truck->Trailer(), nullptr);
  EXPECT_EQ(trailer->Object().Tag(), "Untagged");
  Seconds(1);
  EXPECT_NEAR(trailer->LegHeight(), trailer->Spec().legDownHeight, 1e-6);
}

// A trigger the coupled trailer stands in (a bay's corner) hears it leave as
// a trailer when it is uncoupled there, so that nothing still counts it as
// inside once it is moved away (the console's teleport uncouples, moves the
// rig and couples again within one frame).
TEST_F(VehicleTest, UncouplingInsideATriggerReportsTheTrailerLeavingIt) {
  struct Journal : engine::Component {
    std::vector<std::string> seen;
    void OnTriggerEntered(engine::GameObject& o) override { seen.push_back("enter:" + o.Tag()); }
    void OnTriggerExited(engine::GameObject& o) override { seen.push_back("exit:" + o.Tag()); }
  };
  AddTruck({0, 0, 0}, 0);
  AddTrailerBehind(1.0f);
  Seconds(0.5);
  trailer->SetEnabled(true);
  trailer->Couple();
  Seconds(0.5);
  auto& corner = Scene().CreateObject("Corner");
  corner.SetPosition(trailer->Object().Position() + Vec3{0, 1, 0});
  corner.AddComponent<engine::physics::TriggerVolume>(engine::physics::Shape::Box({0.3f, 0.6f, 0.3f}));
  auto& journal = corner.AddComponent<Journal>();
  Seconds(0.2);
  ASSERT_EQ(journal.seen, std::vector<std::string>{"enter:Trailer"});
  trailer->Uncouple();
  trailer->Body().Teleport(trailer->Object().Position() + Vec3{40, 0, 0}, trailer->Object().Rotation());
  Seconds(0.5);
  EXPECT_EQ(journal.seen, (std::vector<std::string>{"enter:Trailer", "exit:Trailer"}));
}

TEST_F(VehicleTest, CouplingIsRefusedWithoutChangingAnything) {
  AddTruck();
  AddTrailerBehind(2.0f);
  Seconds(0.5);
  Vec3 at = truck->Object().Position();
  EXPECT_THROW(trailer->Couple(), std::logic_error);  // controller not enabled yet
  trailer->SetEnabled(true);
  Destroy(truck->Object().Find(kTrailerAttachPoint));
  Frames(1);
  EXPECT_THROW(trailer->Couple(), std::logic_error);
  EXPECT_LT(engine::Distance(truck->Object().Position(), at), 0.01);
  EXPECT_FALSE(trailer->Coupled());
}

TEST_F(VehicleTest, LandingLegsMoveTwoCentimetresEveryTwoHundredthsOfASecond) {
  AddTruck();
  AddTrailerBehind(0.5f);
  trailer->SetEnabled(true);
  trailer->Couple();
  float start = trailer->LegHeight();
  Frames(6);  // 0.1 s: never more than one step of 0.02 per 0.02 s (the first at once)
  EXPECT_GT(trailer->LegHeight() - start, 0.01);
  EXPECT_LE(trailer->LegHeight() - start, 0.12 + 1e-4);
  Seconds(1);
  EXPECT_FLOAT_EQ(trailer->LegHeight(), trailer->Spec().legUpHeight);
}

TEST_F(VehicleTest, AParkedTrailerStandsStillWithoutJitter) {
  AddTruck({20, 0, 0});
  AddTrailerBehind(3);
  Seconds(3);
  Vec3 at = trailer->Object().Position();
  engine::Quat r = trailer->Object().Rotation();
  float worst = 0;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    worst = std::max(worst, engine::Distance(at, trailer->Object().Position()));
  }
  EXPECT_LT(worst, 0.005);
  EXPECT_LT(engine::Angle(r, trailer->Object().Rotation()), 0.2);
}

TEST_F(VehicleTest, ACoupledTrailerFollowsTheCurveWithItsKingpinOnTheFifthWheel) {
  AddTruck({0, 0, 25}, 0);
  AddTrailerBehind(1.0f);
  trailer->SetEnabled(true);
  trailer->Couple();
  auto* pilot = truck->Object().GetComponent<Autopilot>();
  pilot->SetWaypoints(TestTrackCourse());
  pilot->SetLoop(true);
  pilot->SetTargetSpeedKmh(40);
  pilot->SetEngaged(true);
  float worstGap = 0, worstArticulation = 0, peakYawRate = 0;
  float lastArticulation = 0, farthestX = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    Frames(1);
    farthestX = std::max(farthestX, truck->Object().Position().x);
    worstGap = std::max(worstGap, trailer->KingpinGap());
    worstArticulation = std::max(worstArticulation, std::abs(trailer->Articulation()));
    if (i > 60) peakYawRate = std::max(peakYawRate, std::abs(trailer->Articulation() - lastArticulation) * 60);
    lastArticulation = trailer->Articulation();
  }
  EXPECT_LT(worstGap, 0.05);
  EXPECT_GT(worstArticulation, 5);   // it did go round the curves
  EXPECT_LT(worstArticulation, 45);  // without jackknifing
  EXPECT_LT(peakYawRate, 30);        // nor snaking
  // A lap of the oval in a minute at 40 km/h: it got round both curves.
  EXPECT_GT(farthestX, 75);
  EXPECT_LT(std::abs(truck->Object().Position().x), 3);
}

// A trailer that stood with its nose on the tractor's frame before coupling
// (backed up to it, or placed close) must not go on pressing on it through
// the contacts made then: the rig steers as one coupled from clear of it.
TEST_F(VehicleTest, ACoupledRigSteersTheSameWhetherTheTrailerLeanedOnTheTractorOrNot) {
  float turned[2] = {};
  const float gaps[2] = {4.0f, 1.0f};  // clear of the frame; its nose over the frame
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k ? "leaning" : "clear");
    engine.Scenes().LoadNow(0);
    AddTruck({0, 0, 0}, 0);
    AddTrailerBehind(gaps[k]);
    Seconds(1);  // long enough for the two to touch
    trailer->SetEnabled(true);
    trailer->Couple();
    Drive(0.6f, 0, 0);
    Seconds(3);
    float before = truck->Object().Rotation().Yaw();
    Drive(0.2f, 1, 0);
    Seconds(2);
    turned[k] = truck->Object().Rotation().Yaw() - before;
    EXPECT_GT(std::abs(trailer->Articulation()), 15);
  }
  EXPECT_GT(turned[0], 40);
  EXPECT_NEAR(turned[1], turned[0], 0.1f * turned[0]);
}

TEST_F(VehicleTest, TheAutopilotHoldsTheTruckWhereItArrived) {
  AddTruck({0, 0, 0}, 0);
  AddTrailerBehind(1.0f);
  trailer->SetEnabled(true);
  trailer->Couple();
  auto* pilot = truck->Object().GetComponent<Autopilot>();
  std::vector<Waypoint> way;
  for (int k = 1; k <= 8; ++k) way.push_back({{0, 0, 5.0f * float(k)}});
  pilot->SetWaypoints(way);
  pilot->SetTargetSpeedKmh(20);
  pilot->SetEngaged(true);
  for (int i = 0; i < 60 * 40 && !pilot->Arrived(); ++i) Frames(1);
  ASSERT_TRUE(pilot->Arrived());
  Vec3 at = truck->Object().Position();
  // A player may take a while over the delivery choice: the rig stays put
  // on its brakes, neither setting off again to circle back nor creeping
  // on, pushed through the coupling.
  Vec3 trailerAt = trailer->Object().Position();
  Seconds(90);
  EXPECT_TRUE(pilot->Arrived());
  EXPECT_EQ(pilot->Read().brake, 1.0f);
  EXPECT_TRUE(pilot->Read().handbrake);
  EXPECT_LT(engine::Distance(at, truck->Object().Position()), 0.1f);
  EXPECT_LT(engine::Distance(trailerAt, trailer->Object().Position()), 0.1f);
  EXPECT_LT(truck->Speed(), 0.5f);
}

// Against a wall across its way the autopilot backs up and tries again; a
// body that moves (traffic) standing in the way it waits for instead.
TEST_F(VehicleTest, TheAutopilotBacksUpFromAWallButWaitsForTraffic) {
  struct Case {
    engine::physics::BodyKind kind;
    bool backsUp;
  };
  for (Case c : {Case{engine::physics::BodyKind::Static, true}, Case{engine::physics::BodyKind::Kinematic, false}}) {
    SCOPED_TRACE(c.backsUp ? "wall" : "traffic");
    engine.Scenes().LoadNow(0);
    AddTruck({0, 0, 0}, 0);
    auto& block = Scene().CreateObject("Block");
    block.SetPosition({0, 1.5f, 22});
    block.AddComponent<engine::physics::RigidBody>(c.kind, engine::physics::Shape::Box({6, 1.5f, 0.5f}));
    auto* pilot = truck->Object().GetComponent<Autopilot>();
    std::vector<Waypoint> way;
    for (int k = 1; k <= 12; ++k) way.push_back({{0, 0, 5.0f * float(k)}});
    pilot->SetWaypoints(way);
    pilot->SetTargetSpeedKmh(10);
    pilot->SetEngaged(true);
    int backUps = 0;
    bool wasRecovering = false;
    float lowestZ = 1e9f, farthestZ = -1e9f;
    for (int i = 0; i < 60 * 40; ++i) {
      Frames(1);
      float z = truck->Object().Position().z;
      farthestZ = std::max(farthestZ, z);
      if (farthestZ > 5) lowestZ = std::min(lowestZ, z);
      if (pilot->Recovering() && !wasRecovering) ++backUps;
      wasRecovering = pilot->Recovering();
    }
    EXPECT_FALSE(pilot->Arrived());
    if (c.backsUp) {
      // It pushed up to the wall, came back a good few metres and tried
      // again, more than once in that time.
      EXPECT_GE(backUps, 2);
      EXPECT_GT(farthestZ - lowestZ, Autopilot::kBackUpMetres - 1.5f);
    } else {
      // It stands short of the car, on its brakes, and does not creep on.
      EXPECT_EQ(backUps, 0);
      EXPECT_LT(farthestZ - truck->Object().Position().z, 0.5f);
      EXPECT_GT(pilot->ClearAhead(), 1.0f);
      EXPECT_LT(pilot->ClearAhead(), 1e8f);
      EXPECT_EQ(pilot->Read().brake, 1.0f);
    }
  }
}

}  // namespace
}  // namespace vehicle::test

// How the truck moves: forward, backward, braking, steering, at rest.
#include <cmath>

#include "vehicle/driving_controls.h"
#include "vehicle_fixture.h"

namespace vehicle::test {
namespace {

using engine::Vec3;

TEST_F(VehicleTest, ThrottleDrivesForwardAndBackThrottleReverses) {
  AddTruck();
  Seconds(1);
  EXPECT_TRUE(truck->EngineRunning());
  Drive(1, 0, 0);
  Seconds(10);
  EXPECT_GT(truck->SignedSpeed(), 40);
  EXPECT_GT(truck->Object().Position().z, 50);
  EXPECT_NEAR(truck->Object().Position().x, 0, 1.0);

  Drive(-1, 0, 0);  // brakes, then engages reverse once stopped
  Seconds(12);
  EXPECT_EQ(truck->Gear(), -1);
  EXPECT_LT(truck->SignedSpeed(), -3);
}

// Held back throttle reverses a truck alone briskly and a rig with a trailer
// at a walking pace, so that backing into a bay takes small corrections.
TEST_F(VehicleTest, ReversingATrailerGoesAtAWalkingPace) {
  struct Case {
    bool trailer;
    float atLeast, atMost;  // km/h backwards after holding the pedal
  };
  float x = 0;
  for (const Case& c : {Case{false, 9, 12.5f}, Case{true, 4, 7.5f}}) {
    SCOPED_TRACE(c.trailer ? "with a trailer" : "alone");
    AddTruck({x += 60, 0, 0}, 0);
    if (c.trailer) {
      AddTrailerBehind(1.0f);
      Seconds(0.5);
      trailer->SetEnabled(true);
      trailer->Couple();
    }
    Seconds(0.5);
    Drive(-1, 0, 0);
    Seconds(8);
    EXPECT_EQ(truck->Gear(), -1);
    EXPECT_GE(-truck->SignedSpeed(), c.atLeast);
    EXPECT_LE(-truck->SignedSpeed(), c.atMost);
    Drive(0, 0, 1);
    truck->Object().SetActive(false);
    if (c.trailer) trailer->Object().SetActive(false);
  }
}

TEST_F(VehicleTest, BrakesFromEightyToAStopInATrucksDistance) {
  AddTruck();
  Seconds(0.5);
  Drive(1, 0, 0);
  for (int i = 0; i < 60 * 60 && truck->Speed() < 80; ++i) Frames(1);
  ASSERT_GE(truck->Speed(), 80);
  float z0 = truck->Object().Position().z;
  Drive(0, 0, 1);
  for (int i = 0; i < 60 * 10 && truck->Speed() > 0.5; ++i) Frames(1);
  float distance = truck->Object().Position().z - z0;
  EXPECT_LT(truck->Speed(), 0.5);
  EXPECT_GT(distance, 35);
  EXPECT_LT(distance, 65);
}

TEST_F(VehicleTest, TopSpeedIsHeldNearNinety) {
  AddTruck();
  Drive(1, 0, 0);
  Seconds(60);
  EXPECT_GT(truck->Speed(), 85);
  EXPECT_LT(truck->Speed(), 93);
}

// Pulling away with the pedal down the box holds each gear high in the rev
// range (third gear still at 16 km/h); at light throttle it changes up early.
TEST_F(VehicleTest, ThePedalDownHoldsEachGearLongerThanLightThrottle) {
  int gearAt16[2] = {};
  const float throttles[2] = {1.0f, 0.4f};
  for (int k = 0; k < 2; ++k) {
    engine.Scenes().LoadNow(0);
    AddTruck();
    Seconds(0.5);
    Drive(throttles[k], 0, 0);
    float highest = 0;
    for (int i = 0; i < 60 * 30 && truck->Speed() < 16; ++i) {
      Frames(1);
      highest = std::max(highest, truck->Rpm());
    }
    ASSERT_GE(truck->Speed(), 16) << "throttle " << throttles[k];
    gearAt16[k] = truck->Gear();
    EXPECT_LT(highest, truck->Spec().maxRpm);  // never into the limiter
  }
  EXPECT_EQ(gearAt16[0], 2);  // third
  EXPECT_GT(gearAt16[1], gearAt16[0]);
}

TEST_F(VehicleTest, SteeringRightTurnsRightAndLeftTurnsLeft) {
  for (float steer : {1.0f, -1.0f}) {
    AddTruck({steer * 100, 0, 0});
    Drive(0.4f, 0, 0);
    Seconds(4);
    float before = truck->Object().Rotation().Yaw();
    Drive(0.4f, steer, 0);
    Seconds(3);
    float turned = truck->Object().Rotation().Yaw() - before;
    EXPECT_GT(turned * steer, 20) << "steer " << steer;
    engine::Destroy(&truck->Object());
    Frames(1);
  }
}

TEST_F(VehicleTest, StandsStillWithoutCreeping) {
  AddTruck();
  Seconds(2);
  Vec3 at = truck->Object().Position();
  Seconds(20);
  EXPECT_LT(engine::Distance(at, truck->Object().Position()), 0.02);
}

TEST_F(VehicleTest, ArticulatedTurningCircleOfALorry) {
  AddTruck();
  AddTrailerBehind(0.5f);
  trailer->SetEnabled(true);
  trailer->Couple();
  Drive(0.3f, 1, 0);
  // Record the outermost swept point of the tractor's front over a full circle.
  float minX = 1e9f, maxX = -1e9f;
  for (int i = 0; i < 60 * 60; ++i) {
    Frames(1);
    if (truck->Speed() > 12) Drive(0, 1, 0.3f);
    else Drive(0.3f, 1, 0);
    Vec3 nose = truck->Object().TransformPoint({-1.25f, 0, 3.5f});
    minX = std::min(minX, nose.x);
    maxX = std::max(maxX, nose.x);
  }
  float diameter = maxX - minX;
  EXPECT_GT(diameter, 2 * 7.0);
  EXPECT_LT(diameter, 2 * 14.0);
  EXPECT_LT(trailer->KingpinGap(), 0.05);
}

}  // namespace
}  // namespace vehicle::test

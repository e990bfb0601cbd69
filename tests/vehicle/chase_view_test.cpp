// The chase view frames the whole rig from outside every body, and rough
// ground holds a truck back.
#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "vehicle/ground_surface.h"
#include "vehicle/player_camera.h"
#include "vehicle_fixture.h"

namespace vehicle::test {
namespace {

using engine::Vec3;

class ChaseView : public VehicleTest {
 protected:
  // Whatever a ray from the rig's middle to the camera meets first, other
  // than the truck, or null.
  engine::GameObject* Between(const PlayerCamera& cam) {
    PlayerCamera::Rig rig = PlayerCamera::MeasureRig(*truck);
    auto* world = Scene().FindService<engine::physics::World>();
    auto hit = world->Raycast(rig.centre + Vec3{0, 1.5f, 0}, cam.Object().Position(), &truck->Object());
    return hit ? hit->object : nullptr;
  }
  // A truck with its trailer coupled, standing, and the player camera.
  PlayerCamera& CoupledRigWithCamera() {
    AddTruck({0, 0, 0}, 0);
    AddTrailerBehind(1.0f);
    Seconds(0.5);
    trailer->SetEnabled(true);
    trailer->Couple();
    return Scene().CreateObject("Camera").AddComponent<PlayerCamera>();
  }
};

TEST_F(ChaseView, SeesACoupledRigFromOutsideEveryBodyWhileItTurnsAndBeforeAWall) {
  PlayerCamera& cam = CoupledRigWithCamera();
  Drive(0.6f, 0.8f, 0);
  for (int i = 0; i < 8; ++i) {
    Seconds(1);
    engine::GameObject* hit = Between(cam);
    EXPECT_TRUE(hit == nullptr || hit == &trailer->Object()) << "after " << i + 1 << " s the view meets " << hit->Name();
    EXPECT_GT(cam.Object().Position().y, PlayerCamera::MeasureRig(*truck).top) << "above the trailer's roof";
  }
  // Far enough back to see the whole rig.
  PlayerCamera::Rig rig = PlayerCamera::MeasureRig(*truck);
  EXPECT_GT(rig.length, 15);
  EXPECT_GT(engine::Distance(cam.Object().Position(), rig.centre), rig.length * 0.6f);

  // A wall right behind the rig: the camera comes in front of it.
  Drive(0, 0, 1);
  Seconds(3);
  rig = PlayerCamera::MeasureRig(*truck);
  Vec3 back = rig.rear - rig.front;
  back.y = 0;
  back = back.Normalized();
  auto& wall = Scene().CreateObject("Wall");
  wall.SetPositionAndRotation(rig.rear + back * 3.0f + Vec3{0, 10, 0},
                              engine::Quat::AngleAxis(std::atan2(back.x, back.z) * engine::kRadToDeg, Vec3::Up()));
  wall.AddComponent<engine::physics::RigidBody>(engine::physics::BodyKind::Static,
                                                engine::physics::Shape::Box({30, 10, 0.5f}));
  Seconds(1);
  engine::GameObject* hit = Between(cam);
  EXPECT_TRUE(hit == nullptr || hit == &trailer->Object()) << "the view meets " << hit->Name();
}

// Backing a trailer, the chase view turns to the ground just behind the
// trailer's tail (where the bay is), keeps it while the rig stands or creeps,
// and goes back behind the rig once it drives on forward.
TEST_F(ChaseView, BackingATrailerItLooksAtTheGroundBehindTheTail) {
  PlayerCamera& cam = CoupledRigWithCamera();
  // Degrees between the camera's line of sight and a point.
  auto offView = [&cam](Vec3 p) {
    Vec3 to = (p - cam.Object().Position()).Normalized();
    return std::acos(std::clamp(Dot(to, cam.Object().Forward()), -1.0f, 1.0f)) * engine::kRadToDeg;
  };
  auto behindTail = [this] {
    PlayerCamera::Rig rig = PlayerCamera::MeasureRig(*truck);
    Vec3 back = rig.rear - rig.front;
    back.y = 0;
    Vec3 p = rig.rear + back.Normalized() * 4.0f;
    p.y = 0;
    return p;
  };
  auto tail = [this] { return PlayerCamera::MeasureRig(*truck).rear; };
  Seconds(2);
  EXPECT_GT(offView(behindTail()), 30) << "driving, the view looks ahead";

  Drive(-0.6f, 0, 0);
  Seconds(5);
  ASSERT_LT(truck->SignedSpeed(), -1);
  EXPECT_LT(offView(behindTail()), 12);
  EXPECT_LT(offView(tail()), 25) << "the tail is in the picture";
  Drive(0, 0, 1);
  Seconds(3);
  EXPECT_LT(offView(behindTail()), 12) << "standing after backing, the view stays on the bay";

  Drive(1, 0, 0);
  Seconds(8);
  ASSERT_GT(truck->SignedSpeed(), 15);
  EXPECT_GT(offView(behindTail()), 30) << "driving on, the view is behind the rig again";
}

// Backing a trailer in the top view, the ground well behind the tail (the
// bay) shows above the dashboard at the bottom of the screen and the cab
// below the timer at the top. Heights on the screen run from -1 (bottom) to
// 1 (top); the dashboard reaches up to about -0.2, the timer down to 0.75.
TEST_F(ChaseView, BackingATrailerTheTopViewShowsTheGroundBehindTheTail) {
  PlayerCamera& cam = CoupledRigWithCamera();
  cam.SetMode(CameraMode::TOP);
  auto onScreen = [&cam](Vec3 p) {
    Vec3 local = cam.Object().Rotation().Inverse() * (p - cam.Object().Position());
    return local.y / (local.z * std::tan(cam.FieldOfView() * 0.5f * engine::kDegToRad));
  };
  Drive(-0.6f, 0, 0);
  Seconds(6);
  ASSERT_LT(truck->SignedSpeed(), -1);
  PlayerCamera::Rig rig = PlayerCamera::MeasureRig(*truck);
  Vec3 back = rig.rear - rig.front;
  back.y = 0;
  back = back.Normalized();
  EXPECT_GT(onScreen(rig.rear + back * 10.0f), -0.2f) << "ten metres behind the tail";
  EXPECT_LT(onScreen(rig.front), 0.75f) << "the cab's front";
}

TEST_F(VehicleTest, RoughGroundHoldsATruckAtFullThrottleBelowItsRoadSpeed) {
  float top[2] = {0, 0};
  for (int rough = 0; rough < 2; ++rough) {
    SetRoughGroundQuery([rough](Vec3) { return rough == 1; });
    AddTruck({rough * 40.0f, 0, 0}, 0);
    Seconds(0.5);
    Drive(1, 0, 0);
    Seconds(40);
    top[rough] = truck->Speed();
    EXPECT_NEAR(truck->OffRoadShare(), rough, 1e-6);
    Drive(0, 0, 1);
    truck->Object().SetActive(false);
  }
  SetRoughGroundQuery({});
  EXPECT_GT(top[0], 70);
  EXPECT_LT(top[1], top[0] * 0.75f) << "road " << top[0] << " km/h, rough " << top[1] << " km/h";
}

}  // namespace
}  // namespace vehicle::test

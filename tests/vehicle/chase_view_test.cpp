// The chase view frames the whole rig from outside every body, and rough
// ground holds a truck back.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "vehicle/ground_surface.h"
#include "vehicle/player_camera.h"
#include "vehicle_fixture.h"

namespace vehicle::test {
namespace {

using engine::Vec3;
using vehicle::CameraMode;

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
  // A truck at the origin with its trailer coupled behind, and a player
  // camera following it.
  PlayerCamera& CoupledRigAndCamera() {
    AddTruck({0, 0, 0}, 0);
    AddTrailerBehind(1.0f);
    Seconds(0.5);
    trailer->SetEnabled(true);
    trailer->Couple();
    return Scene().CreateObject("Camera").AddComponent<PlayerCamera>();
  }
};

TEST_F(ChaseView, SeesACoupledRigFromOutsideEveryBodyWhileItTurnsAndBeforeAWall) {
  auto& cam = CoupledRigAndCamera();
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
  auto& cam = CoupledRigAndCamera();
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
  EXPECT_GT(offView(behindTail()), 25) << "driving, the view looks ahead";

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
  EXPECT_GT(offView(behindTail()), 25) << "driving on, the view is behind the rig again";
}

// Backing a trailer towards a bay that lies at a steep angle to it, the chase
// view keeps the bay's middle on the screen above the dashboard, its far end
// clear of the buttons in the bottom corners, and the trailer's tail in the
// picture too. The bay stands where a person starts backing into it: its
// mouth a few metres behind the tail, its line turned from the trailer's.
// Screen positions run from -1 to 1 across a 16:9 picture and from -1
// (bottom) to 1 (top); the dashboard reaches up to about -0.2, the timer
// down to 0.75.
TEST_F(ChaseView, BackingTowardsABayAtASteepAngleKeepsTheBayOnTheScreen) {
  auto& cam = CoupledRigAndCamera();
  auto onScreen = [&cam](Vec3 p) {
    Vec3 local = cam.Object().Rotation().Inverse() * (p - cam.Object().Position());
    float t = std::tan(cam.FieldOfView() * 0.5f * engine::kDegToRad);
    return std::pair<float, float>(local.x / (local.z * t * 16.0f / 9.0f), local.y / (local.z * t));
  };
  float angle = 0;  // the bay's line from the trailer's, degrees
  // The point `into` metres into the bay along its line, on the ground.
  auto inBay = [this, &angle](float into) {
    PlayerCamera::Rig rig = PlayerCamera::MeasureRig(*truck);
    Vec3 back = rig.rear - rig.front;
    back.y = 0;
    back = back.Normalized();
    Vec3 p = rig.rear + back * 4.0f + engine::Quat::AngleAxis(angle, Vec3::Up()) * back * into;
    p.y = 0;
    return p;
  };
  cam.backingSight = [&] { return std::optional<Vec3>(inBay(7.5f)); };
  for (float a : {45.0f, -45.0f, 90.0f, -90.0f}) {
    SCOPED_TRACE(testing::Message() << "bay at " << a << " degrees");
    angle = a;
    Drive(-0.4f, 0, 0);
    Seconds(3);
    ASSERT_LT(truck->SignedSpeed(), -1);
    Drive(0, 0, 1);
    Seconds(1.5);
    auto [x, y] = onScreen(inBay(7.5f));
    EXPECT_LT(std::abs(x), 0.75f) << "the bay's middle across the screen";
    EXPECT_GT(y, -0.2f) << "the bay's middle above the dashboard";
    EXPECT_LT(y, 0.75f) << "the bay's middle below the timer";
    auto [fx, fy] = onScreen(inBay(15));
    EXPECT_TRUE(std::abs(fx) < 0.75f && fy > -0.6f) << "the bay's far end at " << fx << ", " << fy;
    auto [tx, ty] = onScreen(PlayerCamera::MeasureRig(*truck).rear);
    EXPECT_LT(std::abs(tx), 1.0f) << "the tail across the screen";
    EXPECT_GT(ty, -1.0f) << "the tail on the screen";
    EXPECT_LT(ty, 0.75f) << "the tail below the timer";
  }
}

// Backing a trailer in the top view, the ground well behind the tail (the
// bay) shows above the dashboard at the bottom of the screen and the cab
// below the timer at the top. Heights on the screen run from -1 (bottom) to
// 1 (top); the dashboard reaches up to about -0.2, the timer down to 0.75.
TEST_F(ChaseView, BackingATrailerTheTopViewShowsTheGroundBehindTheTail) {
  auto& cam = CoupledRigAndCamera();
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

// With a trailer coupled the chase view looks down over the trailer onto the
// cab, so that a person sees which way the cab points: the line from the
// camera to the cab's windscreen passes over the trailer, straight and in a
// turn.
TEST_F(ChaseView, SeesTheCabOverACoupledTrailer) {
  auto& cam = CoupledRigAndCamera();
  auto* world = Scene().FindService<engine::physics::World>();
  for (float steer : {0.0f, 0.7f}) {
    Drive(0.5f, steer, 0);
    Seconds(4);
    const TruckSpec& spec = truck->Spec();
    Vec3 windscreen = truck->Object().TransformPoint({0, 1.6f, spec.axles.front().z + 1.0f});
    auto hit = world->Raycast(cam.Object().Position(), windscreen, &truck->Object());
    EXPECT_FALSE(hit.has_value()) << "steer " << steer << ": the view of the cab meets " << hit->object->Name();
  }
}

// A sight the scene names (the marker over the trailer to couple) comes into
// the chase view's picture, clear of its top edge, while it is near and
// ahead; the truck stays in the picture too.
TEST_F(ChaseView, KeepsASightAheadInThePictureAndTheTruckWithIt) {
  AddTruck({0, 0, 0}, 0);
  auto& cam = Scene().CreateObject("Camera").AddComponent<PlayerCamera>();
  // Degrees over the middle of the picture at which `point` shows.
  auto up = [&](Vec3 point) {
    const engine::GameObject& eye = cam.Object();
    Vec3 d = point - eye.Position();
    return std::atan2(engine::Dot(d, eye.Rotation() * Vec3::Up()), engine::Dot(d, eye.Rotation() * Vec3::Forward())) *
           engine::kRadToDeg;
  };
  const Vec3 marker{4, 10.8f, 35};  // over a trailer's roof, 35 m ahead
  struct Case {
    const char* name;
    bool sight;
    bool shown;
  };
  for (const Case& c : {Case{"without a sight", false, false}, Case{"with the marker as the sight", true, true}}) {
    SCOPED_TRACE(c.name);
    cam.sight = c.sight ? std::function<std::optional<Vec3>()>([&] { return std::optional<Vec3>(marker); })
                        : std::function<std::optional<Vec3>()>();
    Seconds(4);
    EXPECT_EQ(up(marker) < 30 - 5, c.shown) << up(marker) << " degrees over the middle";
    EXPECT_GT(up(truck->Object().TransformPoint({0, 0, truck->Spec().axles.back().z - 1})), -30 + 5)
        << "the truck's rear stays in the picture";
  }
  // Once the marker is gone (coupled), the view settles back.
  cam.sight = [] { return std::optional<Vec3>(); };
  Seconds(4);
  EXPECT_GT(up(marker), 30);
}

// The camera button steps past the top view only when nothing of the rig
// can be seen from it: a beam over the rig's middle (a lamp arm, the corner
// of the trailer parked in the next bay) leaves the cab and the trailer in
// sight.
TEST_F(ChaseView, TheButtonSkipsTheTopViewOnlyWhenTheWholeRigIsCovered) {
  auto& cam = CoupledRigAndCamera();
  Seconds(0.5);
  const PlayerCamera::Rig rig = PlayerCamera::MeasureRig(*truck);
  struct Case {
    const char* over;
    Vec3 size;  // of a box 8 m over the rig's middle; none when zero
    CameraMode next;
  };
  for (const Case& c : {Case{"open sky", {}, CameraMode::TOP},
                        Case{"a beam over the rig's middle", {6, 0.3f, 0.3f}, CameraMode::TOP},
                        Case{"a roof over the whole rig", {20, 0.5f, 50}, CameraMode::TPS}}) {
    engine::GameObject* cover = nullptr;
    if (c.size.x > 0) {
      cover = &Scene().CreateObject("Cover");
      cover->SetPosition(rig.centre + Vec3{0, 8, 0});
      cover->AddComponent<engine::physics::RigidBody>(engine::physics::BodyKind::Static,
                                                      engine::physics::Shape::Box(c.size * 0.5f));
    }
    Frames(2);
    cam.SetMode(CameraMode::CINEMATIC);
    cam.NextMode();
    EXPECT_EQ(cam.Mode(), c.next) << c.over;
    if (cover) engine::Destroy(cover);
    Frames(2);
  }
}

// Grass and fields hold a rig well below its road speed, but a loaded rig
// that leaves the road by a metre still moves on at a crawl a person can
// drive back out at, not a walk.
TEST_F(VehicleTest, RoughGroundHoldsARigAtFullThrottleBelowItsRoadSpeed) {
  struct Rig {
    const char* name;
    TruckSpec spec;
    bool loaded;
    float roughAtLeast, roughAtMost;  // km/h
  };
  const Rig rigs[] = {
      {"the standard tractor alone", TruckSpec::Tractor(), false, 0, 1000},
      {"the catalogue's weakest truck with a loaded trailer", TruckSpec::FromCatalogue(280, 560, 400), true, 25, 40},
  };
  float x = 0;
  for (const Rig& r : rigs) {
    SCOPED_TRACE(r.name);
    float top[2] = {0, 0};
    for (int rough = 0; rough < 2; ++rough) {
      SetRoughGroundQuery([rough](Vec3) { return rough == 1; });
      truck = &BuildTruck(Scene(), "Truck", r.spec, {x += 60, 0, 0}, 0);
      if (r.loaded) {
        AddTrailerBehind(1.0f);
        Seconds(0.5);
        trailer->SetEnabled(true);
        trailer->Couple();
      }
      Seconds(0.5);
      Drive(1, 0, 0);
      Seconds(40);
      top[rough] = truck->Speed();
      EXPECT_NEAR(truck->OffRoadShare(), rough, 1e-6);
      Drive(0, 0, 1);
      truck->Object().SetActive(false);
      if (r.loaded) trailer->Object().SetActive(false);
    }
    SetRoughGroundQuery({});
    if (!r.loaded) {
      EXPECT_GT(top[0], 70);
    }
    EXPECT_LT(top[1], top[0] * 0.75f) << "road " << top[0] << " km/h, rough " << top[1] << " km/h";
    EXPECT_GE(top[1], r.roughAtLeast);
    EXPECT_LE(top[1], r.roughAtMost);
  }
}

}  // namespace
}  // namespace vehicle::test

// From the cab a driver backs the trailer by the side mirrors: each shows
// its own side of the coupled trailer down to the rear corner, with the
// ground beyond the tail (where a bay's lines and posts stand) beside it,
// the right way round for a mirror and big enough to read.
#include <cmath>
#include <optional>
#include <string>

#include "../app/game_fixture.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/vehicle_controller.h"

namespace trip::test {
namespace {

using engine::Vec2;
using engine::Vec3;

class CabMirrors : public app::test::GameTest {
 protected:
  // The job's trailer coupled at its pick-up, seen from the cab.
  void CoupledInTheCab() {
    StartTrip();
    Run("teleport 208 2142 180");  // in this seed's pick-up attach zone, facing as the trailer does
    Run("wait 0.5");
    ASSERT_TRUE(Run("couple")["coupled"].get<bool>());
    Run("camera 1");
    Run("wait 0.5");
  }
  bool RearViewShown() { return Run("tree TripCanvas/Hud/RearView")["objects"][0]["active"].get<bool>(); }
  float Speed() { return Run("vehicle")["speed"].get<float>(); }
  void Hold(const std::string& key, double seconds) {
    Run("key down " + key);
    Run("wait " + std::to_string(seconds));
    Run("key up " + key);
  }
  // Where a world point shows in an inset camera's picture, -1..1 across
  // and up (as the screen shows it, after any mirroring), or nothing when
  // it lies outside the picture or behind the glass.
  static std::optional<Vec2> Seen(const engine::graphics::Camera& camera, Vec3 world) {
    float aspect = (camera.viewportWidth * 1280) / (camera.viewportHeight * 720);
    if (camera.ViewMatrix().TransformPoint(world).z >= 0) return std::nullopt;
    Vec3 p = (camera.ProjectionMatrix(aspect) * camera.ViewMatrix()).TransformPoint(world);
    if (p.x < -1 || p.x > 1 || p.y < -1 || p.y > 1) return std::nullopt;
    return Vec2{p.x, p.y};
  }
};

TEST_F(CabMirrors, EachMirrorShowsItsSideOfTheTrailerAndTheGroundBehindIt) {
  CoupledInTheCab();
  vehicle::VehicleController* truck = vehicle::ActiveVehicle();
  ASSERT_TRUE(truck && truck->Trailer());
  const engine::GameObject& trailer = truck->Trailer()->Object();
  const float tail = truck->Trailer()->Spec().halfLength;
  engine::Scene& scene = *game->Engine().Scenes().Active();
  for (int side : {-1, 1}) {
    const char* name = side < 0 ? "LeftMirrorCamera" : "RightMirrorCamera";
    auto* mirror = scene.Find(name)->GetComponent<engine::graphics::Camera>();
    ASSERT_NE(mirror, nullptr);
    EXPECT_GE(mirror->viewportHeight * 720, 170) << name << ": tall enough to read a post in, at 1280x720";
    // The trailer's side at its tail, low over the ground; a post half a
    // metre out beside a bay's rear corner 4 m past the tail; the far yard.
    auto corner = Seen(*mirror, trailer.TransformPoint({float(side) * 1.2f, 0.4f, -tail}));
    auto post = Seen(*mirror, trailer.TransformPoint({float(side) * 1.8f, 0.3f, -tail - 4}));
    auto far = Seen(*mirror, trailer.TransformPoint({float(side) * 3.0f, 0.0f, -tail - 40}));
    ASSERT_TRUE(corner) << name << " shows the trailer's rear corner";
    ASSERT_TRUE(post) << name << " shows the ground beyond the trailer's tail";
    ASSERT_TRUE(far) << name << " shows the yard behind";
    EXPECT_GT(float(side) * (post->x - corner->x), 0) << name << ": what stands out beyond the trailer shows on "
                                                          "the mirror's outer side, as in a looking glass";
    EXPECT_GT(far->y, 0.1f) << name << ": the ground fills most of the glass, not the sky";
  }
}

// Backing into a bay, the rear view shows the ground right behind the
// tail, where the bay's far posts stand as the trailer reaches them, and
// out to the horizon, so that the bay shows from across the yard.
TEST_F(CabMirrors, TheRearViewShowsTheGroundFromJustBehindTheTailToTheBaysFarEnd) {
  CoupledInTheCab();
  Hold("S", 2.0);
  ASSERT_TRUE(RearViewShown());
  vehicle::VehicleController* truck = vehicle::ActiveVehicle();
  ASSERT_TRUE(truck && truck->Trailer());
  const engine::GameObject& trailer = truck->Trailer()->Object();
  const float tail = truck->Trailer()->Spec().halfLength;
  engine::Scene& scene = *game->Engine().Scenes().Active();
  auto* rear = scene.Find("RearViewCamera")->GetComponent<engine::graphics::Camera>();
  ASSERT_NE(rear, nullptr);
  EXPECT_GE(rear->viewportHeight * 720, 150) << "tall enough to read the bay in, at 1280x720";
  const struct {
    const char* what;
    Vec3 at;  // trailer-local
  } seen[] = {{"the ground a metre behind the tail", {0, 0, -tail - 1}},
              {"a post beside a rear corner a metre behind the tail", {1.8f, 0.3f, -tail - 1}},
              {"the other one", {-1.8f, 0.3f, -tail - 1}},
              {"a bay's far end a trailer's length out", {0, 0, -tail - 14}},
              {"the yard further out", {0, 0, -tail - 30}},
              {"a building's foot across the street", {0, 0, -tail - 80}}};
  for (const auto& s : seen)
    EXPECT_TRUE(Seen(*rear, trailer.TransformPoint(s.at))) << "the rear view shows " << s.what;
}

// A driver backing into a bay stops to look: braking to a stop puts the box
// back in first, and the rear view stays until the rig drives forward.
TEST_F(CabMirrors, TheRearViewStaysWhileTheRigStandsAfterBackingUntilItDrivesOn) {
  CoupledInTheCab();
  EXPECT_FALSE(RearViewShown());
  Hold("S", 2.5);  // brakes, then backs once stopped
  EXPECT_TRUE(RearViewShown()) << "backing at " << Speed() << " km/h";
  // W brakes to a stop, let go as the rig stops.
  Run("key down W");
  for (int i = 0; i < 100 && Run("vehicle")["gear"].get<int>() < 0; ++i) Run("wait 0.05");
  Run("key up W");
  Run("wait 1");
  ASSERT_LT(std::abs(Speed()), 1.0f) << "the rig stands";
  EXPECT_TRUE(RearViewShown()) << "standing after backing, in gear " << Run("vehicle")["gear"];
  Hold("W", 2);
  ASSERT_GT(Speed(), 2.0f);
  EXPECT_FALSE(RearViewShown()) << "driving forward";
}

}  // namespace
}  // namespace trip::test

// The lamps on a model follow the dashboard and the brakes.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/graphics/mesh.h"
#include "vehicle/vehicle_lamps.h"

namespace vehicle {
namespace {

using engine::Color;
namespace gfx = engine::graphics;

// Builds a car with three lamp meshes and a spotlight beam, registers each under its role, and
// applies dashboard states to see materials and beam follow. A second test covers the step before
// that, turning a Dashboard, the brake flag and a time in seconds into the LampsState that Apply
// takes. The lamps' full colours come from the materials they had when registered, so the dimmed
// lens is judged against those.
TEST(LampsTest, LampsLightWithTheirSwitchAndShowADimLensWhenOff) {
  engine::Scene scene(0, "Lamps");
  engine::GameObject& car = scene.CreateObject("Car");
  auto& lamps = car.AddComponent<VehicleLamps>();
  auto mesh = gfx::meshes::Box();
  const Color white = Color::Rgb(250, 240, 220), red = Color::Rgb(220, 30, 20), amber = Color::Rgb(255, 170, 40);
  auto& head = car.CreateChild("Head").AddComponent<gfx::MeshRenderer>(mesh, gfx::Material{white});
  auto& tail = car.CreateChild("Tail").AddComponent<gfx::MeshRenderer>(mesh, gfx::Material{red});
  auto& left = car.CreateChild("Left").AddComponent<gfx::MeshRenderer>(mesh, gfx::Material{amber});
  auto& beam = car.CreateChild("Beam").AddComponent<gfx::SpotLight>();
  lamps.Add(VehicleLamps::Role::Head, head);
  lamps.Add(VehicleLamps::Role::Tail, tail);
  lamps.Add(VehicleLamps::Role::IndicatorLeft, left);
  lamps.AddBeam(beam);

  lamps.Apply({});
  EXPECT_FALSE(head.material.unlit);
  EXPECT_LT(head.material.color.r, white.r) << "an unlit lamp is a darker lens";
  EXPECT_FALSE(beam.Enabled());

  lamps.Apply({.headlights = true});
  EXPECT_TRUE(head.material.unlit);
  EXPECT_EQ(head.material.color, white);
  EXPECT_TRUE(beam.Enabled());
  EXPECT_TRUE(tail.material.unlit) << "tail lamps burn with the headlights";
  float tailWithLights = tail.material.color.r;

  lamps.Apply({.headlights = true, .braking = true});
  EXPECT_GT(tail.material.color.r, tailWithLights) << "braking brightens them";
  // Each Apply gets the whole state, not a change to the last one: headlights is left out here, so
  // it falls back to its default and the head lamp must go dark again.
  lamps.Apply({.braking = true, .left = true});
  EXPECT_TRUE(left.material.unlit);
  EXPECT_FALSE(head.material.unlit);
}

TEST(LampsTest, IndicatorsBlinkAsTheDashboardSays) {
  Dashboard d;
  EXPECT_EQ(LampsFromDashboard(d, false, 0.1), LampsState{});
  d.LeftIndicatorButton();
  EXPECT_TRUE(LampsFromDashboard(d, false, 0.1).left);
  EXPECT_FALSE(LampsFromDashboard(d, false, 0.6).left) << "dark in the second half of each blink";
  EXPECT_FALSE(LampsFromDashboard(d, false, 0.1).right);
  d.HazardButton();
  // The left indicator is still on when the hazards are pressed, and both sides must light. At 0.9
  // s the blink has to be lit again after being dark at 0.6 s; a 0.8 s cycle would fit, with 0.9 s
  // lying 0.1 s into the second blink, while a 1 s cycle would not.
  LampsState hazard = LampsFromDashboard(d, true, 0.9);
  EXPECT_TRUE(hazard.left && hazard.right && hazard.braking);
  d.SetLights(true);
  // 0.6 s is a dark moment for the indicators, so this also shows that headlights do not blink.
  EXPECT_TRUE(LampsFromDashboard(d, false, 0.6).headlights);
}

}  // namespace
}  // namespace vehicle

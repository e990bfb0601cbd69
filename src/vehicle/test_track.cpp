/*
 * Fills a scene with a driving course: flat ground, an oval road, a ramp, trigger boxes and loose
 * cones, then a truck on autopilot, a trailer behind it and a camera. One list of waypoints gives
 * both the drawn road and the path the truck is told to follow, so a change to the course moves
 * the two together. Wheels ride on the ground mesh and the ramp, since the road gets no body of
 * its own.
 */
#include "vehicle/test_track.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "vehicle/player_camera.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/truck_builder.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_visuals.h"

namespace vehicle {

using engine::Quat;
using engine::Vec3;
namespace phys = engine::physics;
namespace gfx = engine::graphics;

namespace {
constexpr float kStraight = 150;  // the straights run from z = 0 to z = 150
constexpr float kRadius = 40;     // the curves join x = 0 and x = 80
constexpr float kGroundHalf = 1000;
}  // namespace

// The points run up x = 0 to z = 140, round the far curve from (0, 150) through (40, 190) to (80,
// 150), down x = 80 from z = 140 to 10, and round the near curve from (80, 0) through (40, -40).
// The first point is not repeated at the end, so users of the list close the loop themselves.
std::vector<Waypoint> TestTrackCourse() {
  std::vector<Waypoint> course;
  for (float z = 0; z < kStraight; z += 10) course.push_back({{0, 0, z}});
  // Steps of 10 degrees, about 7 m along the curve. Both ends belong to the curve, because the
  // straights stop 10 m short of it.
  for (int i = 0; i <= 18; ++i) {
    float a = engine::kPi * float(i) / 18;  // far curve, bending right
    course.push_back({{kRadius - kRadius * std::cos(a), 0, kStraight + kRadius * std::sin(a)}});
  }
  for (float z = kStraight - 10; z > 0; z -= 10) course.push_back({{2 * kRadius, 0, z}});
  // Stops at 170 degrees: i = 18 would give (0, 0) again, the point the course starts with.
  for (int i = 0; i < 18; ++i) {
    float a = engine::kPi * float(i) / 18;  // near curve
    course.push_back({{kRadius + kRadius * std::cos(a), 0, -kRadius * std::sin(a)}});
  }
  return course;
}

void BuildTestTrack(engine::Scene& scene) {
  // Ground: a flat mesh, so that wheel rays meet it exactly.
  auto& ground = scene.CreateObject("Ground");
  const float e = kGroundHalf;
  // The index order makes both triangles face up. The ground mark is what the trailer's collision
  // handler checks to leave this body out of its hits.
  ground.AddComponent<phys::RigidBody>(
            phys::BodyKind::Static,
            phys::Shape::TriangleMesh({{-e, 0, -e}, {e, 0, -e}, {e, 0, e}, {-e, 0, e}}, {0, 2, 1, 0, 3, 2}))
      .SetGround(true);
  ground.AddComponent<gfx::MeshRenderer>(gfx::meshes::Plane(2 * e, 2 * e, 200), gfx::Material{engine::Color::Rgb(96, 140, 72)});
  {
    std::vector<Vec3> line;
    // Raised 3 cm so that the road does not flicker against the ground drawn at the same height.
    for (const Waypoint& w : TestTrackCourse()) line.push_back(w.position + Vec3{0, 0.03f, 0});
    // Repeats the first point to close the ribbon over the last gap of the near curve.
    line.push_back(line.front());
    auto& road = scene.CreateObject("Track Road");
    road.AddComponent<gfx::MeshRenderer>(gfx::meshes::RoadRibbon(line, 9), gfx::Material{engine::Color::Rgb(70, 72, 76)});
  }
  auto& sun = scene.CreateObject("Sun");
  sun.SetRotation(Quat::Euler(50, 30, 0));
  sun.AddComponent<gfx::DirectionalLight>();
  scene.Service<gfx::RenderSettings>().fog = true;

  // Ramp: up 2.5 m over 30 m, 10 m flat, and down again, beside the track.
  {
    auto& ramp = scene.CreateObject("Ramp");
    ramp.SetPosition({-30, 0, 40});
    const float w = 4, h = 2.5f;
    // Left and right corners in pairs at z = 0, 30, 40 and 70, giving slopes of about 4.8 degrees.
    // The triangles below index into this order, so a new pair means new indices too.
    std::vector<Vec3> v{{-w, 0, 0}, {w, 0, 0}, {-w, h, 30}, {w, h, 30}, {-w, h, 40}, {w, h, 40}, {-w, 0, 70}, {w, 0, 70}};
    std::vector<uint32_t> idx{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5, 4, 6, 5, 5, 6, 7,
                              // the sides
                              0, 6, 2, 2, 6, 4, 1, 3, 7, 3, 5, 7};
    ramp.AddComponent<phys::RigidBody>(phys::BodyKind::Static, phys::Shape::TriangleMesh(v, idx)).SetGround(true);
    auto mesh = std::make_shared<gfx::Mesh>();
    // A shared corner could carry only one normal, so the 8 corners become 30 vertices for the 10
    // triangles, each with its own face's normal.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {  // flat-shaded: three vertices per triangle
      Vec3 a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
      Vec3 n = engine::Cross(b - a, c - a).Normalized();
      for (Vec3 p : {a, b, c}) {
        mesh->indices.push_back(uint32_t(mesh->vertices.size()));
        mesh->vertices.push_back({p, n, {p.x, p.z}});
      }
    }
    mesh->ComputeBounds();
    ramp.AddComponent<gfx::MeshRenderer>(mesh, gfx::Material{engine::Color::Rgb(150, 140, 120)});
  }

  // Fuel stop across the home straight, and a trigger box on the far one.
  auto& fuel = scene.CreateObject("Fuel Stop");
  fuel.SetTag("Fuel");
  fuel.SetPosition({0, 2, 100});
  fuel.AddComponent<phys::TriggerVolume>(phys::Shape::Box({4, 2, 6}));
  auto& box = scene.CreateObject("Trigger Box");
  box.SetTag("Checkpoint");
  // Halfway along the far straight, which runs at x = 80.
  box.SetPosition({2 * kRadius, 2, 75});
  box.AddComponent<phys::TriggerVolume>(phys::Shape::Box({4, 2, 4}));

  // A few cones to bump into, off the road.
  for (int i = 0; i < 3; ++i) {
    auto& cone = scene.CreateObject("Cone " + std::to_string(i));
    cone.SetPosition({-8, 0.4f, 20.0f + 6 * float(i)});
    cone.AddComponent<phys::RigidBody>(phys::BodyKind::Dynamic, phys::Shape::Cylinder(0.25f, 0.4f), 8.0f);
    cone.AddComponent<gfx::MeshRenderer>(gfx::meshes::Cylinder(0.25f, 0.8f, 12), gfx::Material{engine::Color::Rgb(240, 120, 20)});
  }

  TruckSpec truckSpec = TruckSpec::Tractor();
  Vec3 start{0, 0, 25};
  VehicleController& truck = BuildTruck(scene, kTrackTruck, truckSpec, start, 0);
  TrailerSpec trailerSpec = TrailerSpec::SemiTrailer();
  // Far enough back that the trailer's nose stands clear of the truck's frame.
  TrailerController& trailer =
      BuildTrailer(scene, kTrackTrailer, trailerSpec, TrailerSpotBehind(truckSpec, trailerSpec, start, 0, 4.0f), 0);
  AddVehicleVisuals(truck.Object());
  AddVehicleVisuals(trailer.Object());
  // Relies on BuildTruck having put an Autopilot on the truck.
  truck.Object().GetComponent<Autopilot>()->SetWaypoints(TestTrackCourse());
  // Needed for the lap to go on, as the course does not end on its first point.
  truck.Object().GetComponent<Autopilot>()->SetLoop(true);

  auto& camera = scene.CreateObject(kTrackCamera);
  // 16 m behind the truck's start and 5.5 m up, at (0, 5.5, 9).
  camera.SetPosition(start + Vec3{0, 5.5f, -16});
  camera.AddComponent<PlayerCamera>();
  camera.AddComponent<gfx::Camera>();
}

}  // namespace vehicle

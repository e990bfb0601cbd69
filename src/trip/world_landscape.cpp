// The land: ground, towns' areas, buildings, mountains, fuel stations,
// fields, trees and the sun.
#include <cmath>

#include "engine/graphics/graphics_quality.h"
#include "engine/graphics/light.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_volume.h"
#include "world/geometry_2d.h"
#include "trip/world_parts.h"

namespace trip::parts {

using engine::Color;
using engine::Quat;
using engine::Vec3;
using world::Box;
using world::Building;
using world::City;
using world::ContainsOnGround;
using world::DistanceToPolyline;
using world::FuelStation;
using world::GroundArea;
using world::GroundKind;
using world::HeadingOf;
using world::Mountain;
using world::PointAtArc;
using world::PolylineLength;
using world::RightOf;
using world::RoadKind;
using world::RoadRibbon;
using world::WorldModel;
namespace gfx = engine::graphics;
namespace phys = engine::physics;

namespace {

constexpr float kGroundTile = 1000;  // wheel rays meet small triangles more exactly than huge ones

void BuildGround(engine::Scene& scene, const WorldModel& world) {
  auto& ground = scene.CreateObject("Ground");
  const Box& g = world.ground;
  float x0 = g.centre.x - g.size.x / 2, z0 = g.centre.z - g.size.z / 2;
  // Rounds up so that no tile is longer than kGroundTile, with at least one each way. Ground of
  // 2500 by 800 gives 3 by 1 tiles of about 833 by 800.
  int nx = std::max(1, int(std::ceil(g.size.x / kGroundTile))), nz = std::max(1, int(std::ceil(g.size.z / kGroundTile)));
  std::vector<Vec3> v;
  std::vector<uint32_t> idx;
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) v.push_back({x0 + g.size.x * float(i) / float(nx), 0, z0 + g.size.z * float(j) / float(nz)});
  // Must match the order in which the vertices were pushed, row by row along x. With nx = 3 a row
  // holds 4 vertices, so at(1, 1) is 5.
  auto at = [&](int i, int j) { return uint32_t(j * (nx + 1) + i); };
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      // Two triangles share the diagonal from a to c. Both are wound so that the cross product of
      // their first two edges points up; another order would turn the ground's faces down.
      idx.insert(idx.end(), {a, c, b, a, d, c});
    }
  ground.AddComponent<phys::RigidBody>(phys::BodyKind::Static, phys::Shape::TriangleMesh(v, idx)).SetGround(true);
  auto& land = Surfaced(Drawn(scene, &ground, "Land", GridPlane(g.size.x, g.size.z, 100), world.groundColor),
                        gfx::Surface::Grass, false);
  // The collision mesh has world coordinates and its object stays at the origin, while the drawn
  // plane is made around its own centre and has to be moved.
  land.SetPosition({g.centre.x, 0, g.centre.z});
}

void BuildAreas(engine::Scene& scene, const WorldModel& world) {
  auto& areas = scene.CreateObject("Areas");
  static const gfx::MeshHandle unitPlane = gfx::meshes::Plane(1, 1, 1);
  for (const GroundArea& a : world.groundAreas) {
    if (a.kind == GroundKind::Land) continue;  // the ground itself
    // Yards have a height of their own, so a yard that overlaps another area does not share its
    // plane.
    float lift = a.kind == GroundKind::Yard ? kYardLift : kAreaLift;
    auto& o = Surfaced(Drawn(scene, &areas, a.name, unitPlane, a.color),
                       a.kind == GroundKind::Park   ? gfx::Surface::Grass
                       : a.kind == GroundKind::Yard ? gfx::Surface::Concrete
                                                    : gfx::Surface::Pavement,
                       false);
    o.SetPositionAndRotation({a.area.centre.x, lift, a.area.centre.z}, Quat::AngleAxis(a.area.yawDeg, Vec3::Up()));
    o.SetLocalScale({a.area.size.x, 1, a.area.size.z});
  }
}

void BuildBuildings(engine::Scene& scene, const WorldModel& world) {
  auto& group = scene.CreateObject("Buildings");
  const auto& m = WorldMeshes::Get();
  // The walls of each town are one static body of many boxes: the physics
  // world then carries a few bodies instead of hundreds.
  std::vector<phys::Shape> walls(world.cities.size(), phys::Shape::Compound());
  // Must stay a reference, because the building's index is worked out from its address. Indexes 1,
  // 4, 7 and so on get concrete walls, the others brick.
  for (const Building& b : world.buildings) {
    // A building outside the known towns has no shared body to join, so BoxObject is asked to give
    // it a collider of its own.
    bool inTown = b.city >= 0 && size_t(b.city) < walls.size();
    // Brick and concrete fronts by turns.
    Surfaced(BoxObject(scene, &group, b.name, b.box, b.color, !inTown),
             (&b - world.buildings.data()) % 3 == 1 ? gfx::Surface::ConcreteWall : gfx::Surface::BrickWall);
    if (inTown)
      walls[size_t(b.city)].Add(phys::Shape::Box(b.box.size * 0.5f), b.box.centre,
                                Quat::AngleAxis(b.box.yawDeg, Vec3::Up()));
    // A flat roof a shade darker, a little wider than the walls.
    Box roof{b.box.centre + Vec3{0, b.box.size.y / 2 + 0.15f, 0}, b.box.size + Vec3{0.6f, 0.3f - b.box.size.y, 0.6f},
             b.box.yawDeg};
    Color c{b.color.r * 0.55f, b.color.g * 0.5f, b.color.b * 0.5f, 1};
    auto& r = Surfaced(Drawn(scene, &group, b.name + " roof", m.box, c), gfx::Surface::Roof);
    // The size sum cancels the building's height and leaves a slab 0.3 thick. Walls 12 high
    // standing on the ground put its centre at 12.15, so it rests on the wall tops from 12 to 12.3
    // and juts out 0.3 on each side.
    r.SetPositionAndRotation(roof.centre, Quat::AngleAxis(roof.yawDeg, Vec3::Up()));
    r.SetLocalScale(roof.size);
  }
  for (size_t i = 0; i < walls.size(); ++i) {
    // A town without buildings has an empty compound, and no body is made for it.
    if (walls[i].parts.empty()) continue;
    auto& o = group.CreateChild(world.cities[i].name + " walls");
    // The boxes were added at world positions, so this object must stay at the origin. The shape
    // is moved out, so walls[i] must not be read afterwards.
    o.AddComponent<phys::RigidBody>(phys::BodyKind::Static, std::move(walls[i]));
  }
}

void BuildMountains(engine::Scene& scene, const WorldModel& world) {
  auto& group = scene.CreateObject("Mountains");
  const auto& m = WorldMeshes::Get();
  for (const Mountain& mt : world.mountains) {
    // Drawn only: the tunnels run through them.
    auto& rock = Drawn(scene, &group, mt.name, m.mountain, mt.color);
    rock.SetPositionAndRotation(mt.box.centre, Quat::AngleAxis(mt.box.yawDeg, Vec3::Up()));
    rock.SetLocalScale(mt.box.size);
    // As a child of the rock it takes on the rock's place, turn and scale, so the cap fits a
    // mountain of any size without a transform of its own.
    auto& snow = Drawn(scene, &rock, "Snow", m.snowCap, Color::Rgb(238, 240, 245));
    (void)snow;
  }
}

void BuildFuelStations(engine::Scene& scene, const WorldModel& world, DrivingWorld& out) {
  auto& group = scene.CreateObject("Fuel Stations");
  const auto& m = WorldMeshes::Get();
  for (const FuelStation& fs : world.fuelStations) {
    auto& station = group.CreateChild(fs.name);
    auto& trigger = station.CreateChild(fs.trigger.name);
    // TruckRefuel compares this tag with kFuelTag, so a station whose data carries another tag
    // does not fill the tank.
    trigger.SetTag(fs.trigger.tag);
    trigger.SetPositionAndRotation(fs.trigger.box.centre, Quat::AngleAxis(fs.trigger.box.yawDeg, Vec3::Up()));
    // The box shape takes half sizes, unlike BoxObject below, which is given full ones.
    trigger.AddComponent<phys::TriggerVolume>(phys::Shape::Box(fs.trigger.box.size * 0.5f));
    out.fuelTriggers.push_back(&trigger);
    // A canopy on four posts over the pumps.
    const Box& t = fs.trigger.box;
    Quat r = Quat::AngleAxis(t.yawDeg, Vec3::Up());
    // Drops the trigger's height, so the canopy, posts and pumps are measured from the ground at
    // 0.
    Vec3 base{t.centre.x, 0, t.centre.z};
    BoxObject(scene, &station, "Canopy", Box{base + Vec3{0, 6.2f, 0}, Vec3{t.size.x + 4, 0.6f, 22}, t.yawDeg},
              Color::Rgb(235, 235, 230), false);
    for (float sx : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        // The offset is turned with the station. A trigger 8 wide puts the posts 5.2 from the
        // middle, under a canopy reaching 6. They end at 6, just inside the canopy, whose
        // underside is at 5.9.
        Vec3 p = base + r * Vec3{sx * (t.size.x / 2 + 1.2f), 3, sz * 9};
        BoxObject(scene, &station, "Post", Box{p, Vec3{0.4f, 6, 0.4f}, t.yawDeg}, Color::Rgb(200, 40, 40), true);
      }
    for (float sz : {-5.0f, 5.0f}) {
      // Pumps stand on one side only, in line with the posts there, which leaves 0.8 between them
      // and the trigger's edge.
      Vec3 p = base + r * Vec3{t.size.x / 2 + 1.2f, 0.8f, sz};
      BoxObject(scene, &station, "Pump", Box{p, Vec3{0.8f, 1.6f, 1.2f}, t.yawDeg}, Color::Rgb(40, 120, 60), true);
    }
    (void)m;
  }
}

// A cheap deterministic hash for placing trees the same way every time.
float Noise(int a, int b) {
  // Unsigned arithmetic wraps on overflow, so the result is the same everywhere. It runs from 0 to
  // 1 with both ends possible. The two arguments are mixed differently, so callers swap them or
  // add offsets to draw unrelated values for one place.
  uint32_t h = uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return float(h & 0xffff) / 65535.0f;
}

bool Clear(const WorldModel& world, Vec3 p) {
  // The added sizes are split over both sides: 20 of margin round a mountain, 30 round a town.
  // Roads other than streets keep 8 free beyond their edge.
  for (const Mountain& m : world.mountains)
    if (ContainsOnGround(Box{m.box.centre, m.box.size + Vec3{40, 0, 40}, m.box.yawDeg}, p)) return false;
  for (const City& c : world.cities)
    if (ContainsOnGround(Box{c.bounds.centre, c.bounds.size + Vec3{60, 0, 60}, c.bounds.yawDeg}, p)) return false;
  for (const RoadRibbon& r : world.roads)
    if (r.kind != RoadKind::Street && DistanceToPolyline(p, r.centre) < r.width / 2 + 8) return false;
  return true;
}

// Three kinds of tree: 0 a fir (a cone), 1 a broadleaf (a round crown on a
// trunk), 2 a poplar (tall and narrow).
void Tree(engine::Scene& scene, engine::GameObject& group, Vec3 p, float size, float tint, int kind) {
  const auto& m = WorldMeshes::Get();
  Color leaves{0.16f + 0.1f * tint, 0.36f + 0.12f * tint, 0.17f, 1};
  if (kind == 0) {
    auto& crown = Drawn(scene, &group, "Fir", m.cone, leaves);
    // The crown's centre is its base height plus half its own height. At size 1 that is 1.8 + 3.2
    // = 5, so the cone starts 1.8 above the ground.
    crown.SetPosition(p + Vec3{0, 1.8f * size + 3.2f * size, 0});
    crown.SetLocalScale({3.6f * size, 6.4f * size, 3.6f * size});
    auto& trunk = Drawn(scene, &crown, "Trunk", m.cylinder, Color::Rgb(95, 70, 45));
    // The trunk is a child of the scaled crown, so its numbers are fractions of the crown. At size
    // 1 it is 0.3 * 6.4 = 1.92 long and runs from the cone's base to 0.12 below the ground.
    trunk.SetLocalPosition({0, -0.5f - 0.15f, 0});
    trunk.SetLocalScale({0.12f, 0.3f, 0.12f});
    return;
  }
  bool poplar = kind == 2;
  float height = (poplar ? 11.0f : 7.0f) * size, width = (poplar ? 2.6f : 5.2f) * size;
  auto& tree = group.CreateChild(poplar ? "Poplar" : "Broadleaf");
  tree.SetPosition(p);
  auto& trunk = Drawn(scene, &tree, "Trunk", m.cylinder, Color::Rgb(100, 76, 52));
  // The parent is not scaled here, so these are plain lengths. A broadleaf of size 1 is 7 high:
  // the trunk ends at 3.5 and the crown, centred at 4.34 and 4.2 high, hides its top.
  trunk.SetLocalPosition({0, height * 0.25f, 0});
  trunk.SetLocalScale({0.35f * size, height * 0.5f, 0.35f * size});
  Color crownColour = poplar ? Color{leaves.r * 0.9f, leaves.g * 1.05f, leaves.b * 0.8f, 1}
                             : Color{leaves.r * 1.3f, leaves.g * 1.15f, leaves.b * 0.9f, 1};
  auto& crown = Drawn(scene, &tree, "Crown", m.ball, crownColour);
  crown.SetLocalPosition({0, height * (poplar ? 0.58f : 0.62f), 0});
  crown.SetLocalScale({width, height * (poplar ? 0.8f : 0.6f), width});
}

// Fields in the open country either side of the motorways: a patchwork of
// crops, one flat plane each (they share one mesh), clear of the towns, the
// mountains and the roads.
void BuildFields(engine::Scene& scene, const WorldModel& world) {
  static const gfx::MeshHandle unitPlane = gfx::meshes::Plane(1, 1, 1);
  const Color crops[] = {Color::Rgb(150, 170, 70), Color::Rgb(190, 175, 95), Color::Rgb(95, 140, 60),
                         Color::Rgb(170, 150, 90), Color::Rgb(120, 160, 80)};
  auto& group = scene.CreateObject("Fields");
  constexpr float kAlong = 150, kAcross = 90;
  for (size_t ri = 0; ri < world.roads.size(); ++ri) {
    const RoadRibbon& r = world.roads[ri];
    if (r.kind != RoadKind::Motorway) continue;
    float length = PolylineLength(r.centre);
    int k = 0;
    // Steps by a field's length plus a gap of 20, and stays a field's length from both ends. A
    // motorway of 1000 gets positions 150, 320, 490, 660 and 830; one of 300 or less gets none.
    for (float s = kAlong; s < length - kAlong; s += kAlong + 20, ++k) {
      Vec3 d;
      Vec3 c = PointAtArc(r.centre, s, &d);
      for (float side : {-1.0f, 1.0f}) {
        // Leaves a strip of 20 between the road's edge and the field. A road 20 wide puts the
        // centre at 10 + 20 + 45 = 75.
        Vec3 centre = c + RightOf(d) * side * (r.width / 2 + 20 + kAcross / 2);
        centre.y = 0;
        Vec3 along = d * (kAlong / 2), across = RightOf(d) * (kAcross / 2);
        // The centre and all four corners must be clear, since a field is large enough for a
        // corner to reach a road or town that its centre misses.
        bool clear = Clear(world, centre);
        for (Vec3 corner : {centre + along + across, centre + along - across, centre - along + across, centre - along - across})
          clear = clear && Clear(world, corner);
        // Road index times two plus the side gives each roadside its own number: road 3 uses 6 and
        // 7. About 15 in 100 of the clear places are left empty.
        if (!clear || Noise(k, int(ri) * 2 + (side > 0)) < 0.15f) continue;
        // Swapped arguments keep the colour independent of the gap test above. The factor 4.99
        // keeps the index at 4 or less even when Noise gives 1.
        Color colour = crops[size_t(Noise(int(ri) * 2 + (side > 0), k) * 4.99f)];
        auto& field = Drawn(scene, &group, "Field", unitPlane, colour);
        field.SetPositionAndRotation({centre.x, kAreaLift, centre.z}, Quat::AngleAxis(HeadingOf(d), Vec3::Up()));
        // Length goes along z because the heading turns local z to the road's direction.
        field.SetLocalScale({kAcross, 1, kAlong});
      }
    }
  }
}

void BuildTrees(engine::Scene& scene, const WorldModel& world) {
  auto& group = scene.CreateObject("Trees");
  // The low graphics level plants half as many by the motorways.
  const bool fewer = gfx::CurrentGraphicsQuality() == gfx::GraphicsQuality::Low;
  int n = 0;
  for (size_t ri = 0; ri < world.roads.size(); ++ri) {
    const RoadRibbon& r = world.roads[ri];
    if (r.kind != RoadKind::Motorway) continue;
    float length = PolylineLength(r.centre);
    for (float s = 40; s < length - 40; s += 55) {
      // Numbers the places 0, 1, 2 for s = 40, 95, 150, and the side alternates with them. The low
      // level skips the odd ones, which leaves trees on one side only.
      int k = int(s / 55);
      float side = (k % 2) ? 1.0f : -1.0f;
      Vec3 d;
      Vec3 c = PointAtArc(r.centre, s, &d);
      // The tree stands 14 to 44 from the road's edge, depending on the noise.
      Vec3 p = c + RightOf(d) * side * (r.width / 2 + 14 + 30 * Noise(int(ri), k));
      p.y = 0;
      // Clear goes through all mountains, towns and roads, so the cheap tests come first.
      if (Noise(k, int(ri)) < 0.35f || (fewer && k % 2 == 1) || !Clear(world, p)) continue;
      // The offsets 7, 3 and 11 give size, tint and kind separate draws. Size runs from 0.8 to
      // 1.4, and 2.99 keeps the kind within 0 to 2.
      Tree(scene, group, p, 0.8f + 0.6f * Noise(int(ri) + 7, k), Noise(k + 3, int(ri)), int(Noise(k + 11, int(ri)) * 2.99f));
      ++n;
    }
  }
  for (const GroundArea& a : world.groundAreas) {
    if (a.kind != GroundKind::Park) continue;
    Quat r = Quat::AngleAxis(a.area.yawDeg, Vec3::Up());
    for (int i = 0; i < (fewer ? 3 : 5); ++i) {
      // Keeps trees in the middle 80% of the park: one 50 wide has them at most 20 from its
      // centre. The running count n varies the layout from park to park, so it also depends on how
      // many roadside trees were planted.
      Vec3 local{(Noise(i, n) - 0.5f) * a.area.size.x * 0.8f, 0, (Noise(n, i) - 0.5f) * a.area.size.z * 0.8f};
      Tree(scene, group, Vec3{a.area.centre.x, 0, a.area.centre.z} + r * local, 0.7f + 0.4f * Noise(i, i + n),
           Noise(i + 1, n), 1 + i % 2);
    }
    ++n;
  }
}

}  // namespace

// Each builder reads the world model and not what the others have placed, so a roadside tree may
// stand on a field. The sun and the fuel triggers are handed back through out as pointers to scene
// objects.
void BuildLandscape(engine::Scene& scene, const WorldModel& world, DrivingWorld& out) {
  auto& sun = scene.CreateObject("Sun");
  sun.SetRotation(Quat::Euler(48, 35, 0));
  sun.AddComponent<gfx::DirectionalLight>().intensity = 0.95f;
  out.sun = &sun;
  BuildGround(scene, world);
  BuildAreas(scene, world);
  BuildBuildings(scene, world);
  BuildMountains(scene, world);
  BuildFuelStations(scene, world, out);
  BuildFields(scene, world);
  BuildTrees(scene, world);
}

}  // namespace trip::parts

// The route variants: for each, its road pieces (motorways and lay-bys with
// their markings), its traffic, its navigation line and its big-map picture.
// Roads shared by several variants share their meshes.
#include <map>

#include "trip/route_traffic.h"
#include "trip/world_parts.h"

namespace trip::parts {

using engine::Color;
using engine::Vec3;
using world::RoadKind;
using world::RoadRibbon;
using world::RouteVariant;
using world::TrafficLane;
using world::WorldModel;
namespace gfx = engine::graphics;

namespace {
const Color kMotorway = Color::Rgb(64, 66, 70);
const Color kLayBy = Color::Rgb(84, 84, 86);
const Color kWhite = Color::Rgb(236, 236, 228);
const Color kMedian = Color::Rgb(110, 150, 80);

// `dashed` and `median` stay empty for anything but a motorway, and BuildRoutes tests them before
// drawing.
struct RoadMeshes {
  gfx::MeshHandle surface;
  gfx::MeshHandle solid;   // edge lines
  gfx::MeshHandle dashed;  // lane lines
  gfx::MeshHandle median;  // the grass strip between the carriageways
};

// Paint on the road casts no shadow.
void Flat(engine::GameObject& o) { o.GetComponent<gfx::MeshRenderer>()->material.castsShadow = false; }

// Stacks the layers by height so they do not flicker: surface at 0.07, median at 0.085, paint at
// 0.09.
RoadMeshes MakeRoad(const RoadRibbon& r) {
  RoadMeshes m;
  m.surface = gfx::meshes::RoadRibbon(OffsetLine(r.centre, 0, kMotorwayLift), r.width);
  float half = r.width / 2;
  if (r.kind == RoadKind::Motorway) {
    // Two outer lines run half a metre inside the road's edges and two inner ones a metre either
    // side of the centre, just clear of the 1.6 m wide median.
    m.solid = StripsMesh({OffsetLine(r.centre, -(half - 0.5f), kMarkingLift), OffsetLine(r.centre, half - 0.5f, kMarkingLift),
                          OffsetLine(r.centre, -1.0f, kMarkingLift), OffsetLine(r.centre, 1.0f, kMarkingLift)},
                         0.22f);
    std::vector<std::vector<Vec3>> dashes;
    // Each carriageway's lane line lies midway between its inner line and the road's edge: on a
    // road 20 m wide, 5.5 m from the centre.
    for (float side : {-1.0f, 1.0f})
      for (auto& d : Dashes(OffsetLine(r.centre, side * (half + 1) / 2, kMarkingLift), 4, 14)) dashes.push_back(std::move(d));
    m.dashed = StripsMesh(dashes, 0.18f);
    m.median = gfx::meshes::RoadRibbon(OffsetLine(r.centre, 0, kMarkingLift - 0.005f), 1.6f);
  } else {
    m.solid = StripsMesh({OffsetLine(r.centre, -(half - 0.4f), kMarkingLift), OffsetLine(r.centre, half - 0.4f, kMarkingLift)}, 0.2f);
  }
  return m;
}

}  // namespace

// Fills one RoadAndCar per route, in route order. The picture service keeps a pointer to `world`,
// so the world must outlive its use there.
void BuildRoutes(engine::Scene& scene, const WorldModel& world, const DrivingWorldOptions& options, DrivingWorld& out) {
  auto& pictures = scene.Service<BigMapPictures>();
  pictures.world = &world;
  pictures.size = options.bigMapSize;
  pictures.pictures.clear();
  pictures.drawn.assign(world.routes.size(), false);
  // All the pictures exist before the routes are built, because each route borrows a plain pointer
  // to its own. They are still undrawn at this point.
  for (size_t i = 0; i < world.routes.size(); ++i) pictures.pictures.push_back(std::make_unique<engine::Picture>());

  // Keyed by road index, so a road used by several routes is meshed once, while each route gets
  // its own objects.
  std::map<int, RoadMeshes> meshes;
  auto& group = scene.CreateObject("Traffic");
  for (size_t vi = 0; vi < world.routes.size(); ++vi) {
    const RouteVariant& v = world.routes[vi];
    auto& variant = group.CreateChild("Route " + std::to_string(vi));
    DrivingWorld::RoadAndCar rc;

    auto& road = variant.CreateChild("road");
    for (int ri : v.road) {
      // An index outside the list throws here, a negative one too, since it turns into a huge
      // size_t.
      const RoadRibbon& r = world.roads.at(size_t(ri));
      auto it = meshes.find(ri);
      if (it == meshes.end()) it = meshes.emplace(ri, MakeRoad(r)).first;
      const RoadMeshes& m = it->second;
      auto& piece = Surfaced(Drawn(scene, &road, r.name, m.surface, r.kind == RoadKind::LayBy ? kLayBy : kMotorway),
                             gfx::Surface::Asphalt, false);
      Flat(Drawn(scene, &piece, "Lines", m.solid, kWhite));
      if (m.dashed) Flat(Drawn(scene, &piece, "Lane lines", m.dashed, kWhite));
      if (m.median) Surfaced(Drawn(scene, &piece, "Median", m.median, kMedian), gfx::Surface::Grass, false);
    }
    // The road, the traffic and the navigation object all start inactive, so building the routes
    // shows none of them.
    road.SetActive(false);
    rc.road = &road;

    auto& car = variant.CreateChild("car");
    std::vector<std::vector<Vec3>> lanes;
    for (const TrafficLane& l : v.car) lanes.push_back(l.points);
    car.AddComponent<RouteTraffic>(std::move(lanes), int(vi));
    car.SetActive(false);
    rc.car = &car;

    // The trip's guide draws the way through the streets into it.
    auto& nav = variant.CreateChild("navigation");
    nav.SetActive(false);
    rc.navigation = &nav;

    rc.bigMap = pictures.pictures[vi].get();
    out.roadAndCars.push_back(rc);
  }
  // Only the requested picture is drawn here; an index out of range, such as -1, draws none. This
  // comes last, after the service has its world, size and pictures.
  if (options.bigMapRoute >= 0 && options.bigMapRoute < int(world.routes.size())) pictures.Draw(options.bigMapRoute);
}

}  // namespace trip::parts

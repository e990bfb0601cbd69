// The map view: the truck's icon for the minimap (FollowTruckIcon keeps it
// on the truck; only map cameras draw it) with the minimap camera riding on it.
#include "engine/graphics/camera.h"
#include "engine/graphics/map_layer.h"
#include "scenery/follow_truck_icon.h"
#include "trip/world_parts.h"

namespace trip::parts {

using engine::Color;
using engine::Quat;
using engine::Vec3;
namespace gfx = engine::graphics;

namespace {
constexpr float kIconHeight = 60;  // above every building, below the map cameras
constexpr float kMiniMapHeight = 260;
}  // namespace

void BuildMapViews(engine::Scene& scene, const world::WorldModel& /*world*/, DrivingWorld& out) {
  const auto& m = WorldMeshes::Get();
  auto& icon = scene.CreateObject("Truck Icon");
  icon.AddComponent<scenery::FollowTruckIcon>();
  auto& marker = Drawn(scene, &icon, "Marker", m.cylinder, Color::Rgb(255, 200, 30), true);
  marker.SetLocalPosition({0, kIconHeight, 0});
  marker.SetLocalScale({16, 0.5f, 16});
  marker.AddComponent<gfx::MapOnly>();
  auto& ring = Drawn(scene, &marker, "Ring", m.cylinder, Color::Rgb(30, 30, 30), true);
  ring.SetLocalPosition({0, -0.2f, 0});
  ring.SetLocalScale({1.25f, 1, 1.25f});
  ring.AddComponent<gfx::MapOnly>();
  out.miniMapIcon = &icon;

  auto& mini = icon.CreateChild("MiniMapCamera");
  mini.SetLocalPosition({0, kMiniMapHeight, 0});
  mini.SetLocalRotation(Quat::Euler(90, 0, 0));
  auto& miniCamera = mini.AddComponent<gfx::Camera>();
  miniCamera.depth = -10;  // the minimap's own view; never the main one
  miniCamera.fieldOfViewDeg = 50;
  miniCamera.farClip = kMiniMapHeight + 50;
  out.miniMapCamera = &mini;

}

}  // namespace trip::parts

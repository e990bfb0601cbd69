// Tunnels: a tube of walls and roof along the motorway through the mountain,
// portals at both ends, and the camera volumes of each end.
#include <memory>

#include "engine/graphics/covered_space.h"
#include "engine/graphics/light_pool.h"
#include "engine/graphics/mesh_renderer.h"

#include "engine/physics/trigger_volume.h"
#include "scenery/tunnel_camera.h"
#include "world/geometry_2d.h"
#include "trip/world_parts.h"

namespace trip::parts {

using engine::Color;
using engine::Quat;
using engine::Vec3;
using world::Box;
using world::HeadingOf;
using world::RightOf;
using world::Tunnel;
using world::TunnelType;
using world::TunnelVolume;
using world::WorldModel;
namespace phys = engine::physics;

namespace {
const Color kWall = Color::Rgb(150, 148, 140);
const Color kRoof = Color::Rgb(92, 92, 96);
const Color kPortal = Color::Rgb(120, 118, 112);
const Color kLamp = Color::Rgb(255, 214, 120);
constexpr float kWallThickness = 0.8f;

void Tube(engine::Scene& scene, engine::GameObject& parent, const Tunnel& t) {
  float h = t.height, w = t.width;
  for (size_t i = 0; i + 1 < t.centre.size(); ++i) {
    Vec3 a = t.centre[i], b = t.centre[i + 1];
    a.y = b.y = 0;
    float len = engine::Distance(a, b);
    if (len < 0.01f) continue;
    Vec3 d = (b - a) / len;
    float yaw = HeadingOf(d);
    Vec3 mid = (a + b) * 0.5f;
    Vec3 right = RightOf(d);
    float l = len + 0.2f;  // no gaps between segments on bends
    for (float side : {-1.0f, 1.0f})
      Surfaced(BoxObject(scene, &parent, "Wall",
                         Box{mid + right * side * (w / 2 + kWallThickness / 2) + Vec3{0, h / 2, 0},
                             Vec3{kWallThickness, h, l}, yaw},
                         kWall, true),
               engine::graphics::Surface::TunnelWall);
    Surfaced(BoxObject(scene, &parent, "Roof", Box{mid + Vec3{0, h + 0.4f, 0}, Vec3{w + 2 * kWallThickness, 0.8f, l}, yaw},
                       kRoof, false),
             engine::graphics::Surface::Concrete);
    // Inside, the sun and the sky give way to the lamps' light. The pieces
    // overlap, so the light does not dip where they meet; at the portals it
    // fades in over the first metres.
    auto& covered = parent.CreateChild("Covered");
    covered.SetPositionAndRotation(mid + Vec3{0, h / 2, 0}, Quat::AngleAxis(yaw, Vec3::Up()));
    auto& space = covered.AddComponent<engine::graphics::CoveredSpace>();
    space.size = {w + 2 * kWallThickness + 1, h + 2, len + 4};
    space.openAtStart = i == 0;
    space.openAtEnd = i + 2 == t.centre.size();
    space.fade = 12;
    // A pool of their light on the road under each pair of lamps.
    engine::graphics::AddLightPool(covered, {0, -h / 2, 0}, std::min(w, len), Color::Rgb(70, 60, 38));
    // A row of lamps under the roof, one per side.
    for (float side : {-1.0f, 1.0f}) {
      auto& lamp = BoxObject(scene, &parent, "Lamp", Box{mid + right * side * (w / 2 - 1) + Vec3{0, h - 0.05f, 0},
                                                         Vec3{0.3f, 0.1f, std::min(4.0f, len * 0.4f)}, yaw},
                             kLamp, false);
      lamp.GetComponent<engine::graphics::MeshRenderer>()->material.unlit = true;
    }
  }
  // Portals: a concrete face around the opening at each end.
  for (int end = 0; end < 2; ++end) {
    Vec3 p = end == 0 ? t.centre.front() : t.centre.back();
    Vec3 q = end == 0 ? t.centre[1] : t.centre[t.centre.size() - 2];
    p.y = q.y = 0;
    Vec3 d = (q - p).Normalized();
    float yaw = HeadingOf(d);
    Vec3 right = RightOf(d);
    for (float side : {-1.0f, 1.0f})
      Surfaced(BoxObject(scene, &parent, "Portal",
                         Box{p + right * side * (w / 2 + 2.5f) + Vec3{0, (h + 3) / 2, 0}, Vec3{4, h + 3, 1.5f}, yaw},
                         kPortal, true),
               engine::graphics::Surface::Concrete);
    Surfaced(BoxObject(scene, &parent, "Portal", Box{p + Vec3{0, h + 1.5f, 0}, Vec3{w + 9, 3, 1.5f}, yaw}, kPortal, false),
             engine::graphics::Surface::Concrete);
  }
}

}  // namespace

void BuildTunnels(engine::Scene& scene, const WorldModel& world, DrivingWorld& out) {
  auto& group = scene.CreateObject("Tunnels");
  for (const Tunnel& t : world.tunnels) {
    if (t.centre.size() < 2) continue;
    auto& tunnel = group.CreateChild(t.name);
    Tube(scene, tunnel, t);
    auto passage = std::make_shared<scenery::TunnelPassage>();
    int n = 0;
    for (const TunnelVolume& v : t.volumes) {
      bool in = v.tunnelType == TunnelType::Enter;
      auto& o = tunnel.CreateChild((in ? "Way in " : "Way out ") + std::to_string(n++));
      o.SetPositionAndRotation(v.box.centre, Quat::AngleAxis(v.box.yawDeg, Vec3::Up()));
      o.AddComponent<phys::TriggerVolume>(phys::Shape::Box(v.box.size * 0.5f));
      auto type = in ? scenery::TunnelCamera::TunnelType::Enter : scenery::TunnelCamera::TunnelType::Exit;
      out.tunnelVolumes.push_back(&o.AddComponent<scenery::TunnelCamera>(type, passage));
    }
  }
}

}  // namespace trip::parts

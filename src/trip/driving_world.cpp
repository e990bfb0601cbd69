/*
 * Assembles the world a trip is driven in, from one shared world model. Light and fog are set
 * first, then the builders run in turn, several of them adding to the DrivingWorld that is
 * returned. The helpers in parts make the drawn and solid objects, and big-map pictures are drawn
 * on first request and kept per route.
 */
#include "trip/driving_world.h"

#include <memory>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/physics/rigid_body.h"
#include "trip/big_map_picture.h"
#include "world/world_file.h"
#include "trip/world_path.h"
#include "trip/world_parts.h"

namespace trip {

using engine::Quat;
using engine::Vec3;
using world::Box;
using world::LoadWorld;
using world::Pose;
using world::WorldModel;
namespace gfx = engine::graphics;
namespace phys = engine::physics;

namespace parts {

engine::GameObject& Drawn(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                          const gfx::MeshHandle& mesh, engine::Color color, bool unlit) {
  engine::GameObject& o = parent ? parent->CreateChild(name) : scene.CreateObject(name);
  gfx::Material m{color};
  m.unlit = unlit;
  o.AddComponent<gfx::MeshRenderer>(mesh, m);
  return o;
}

// The object must already carry a MeshRenderer, as one made by Drawn does.
engine::GameObject& Surfaced(engine::GameObject& object, gfx::Surface surface, bool castsShadow) {
  auto* mr = object.GetComponent<gfx::MeshRenderer>();
  mr->material.picture = &gfx::SurfaceTexture(surface);
  mr->material.tiling = gfx::SurfaceTiling(surface);
  mr->material.castsShadow = castsShadow;
  return object;
}

void Place(engine::GameObject& object, const Pose& pose) {
  object.SetPositionAndRotation(pose.position, Quat::AngleAxis(pose.yawDeg, Vec3::Up()));
}

engine::GameObject& BoxObject(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const Box& box,
                              engine::Color color, bool solid) {
  engine::GameObject& o = Drawn(scene, parent, name, WorldMeshes::Get().box, color);
  o.SetPositionAndRotation(box.centre, Quat::AngleAxis(box.yawDeg, Vec3::Up()));
  o.SetLocalScale(box.size);
  // The shape takes half extents: a box of 4 by 2 by 6 passes 2, 1 and 3.
  if (solid) o.AddComponent<phys::RigidBody>(phys::BodyKind::Static, phys::Shape::Box(box.size * 0.5f));
  return o;
}

}  // namespace parts

// A negative route becomes a huge index, so at() throws for it as for one past the end.
const engine::Picture& BigMapPictures::Draw(int route) {
  auto i = size_t(route);
  if (!drawn.at(i)) {
    *pictures.at(i) = DrawBigMap(*world, route, size);
    // Name and version are set after the assignment above, which overwrites the whole picture.
    pictures[i]->name = "BigMap " + std::to_string(route);
    pictures[i]->version += 1;
    // Marked last, so a drawing that throws is tried again on the next call.
    drawn[i] = true;
  }
  return *pictures[i];
}

DrivingWorld BuildDrivingWorld(engine::Scene& scene, const WorldModel& world, const DrivingWorldOptions& options) {
  DrivingWorld out;
  auto& look = scene.Service<gfx::RenderSettings>();
  // Sky light from above, a warmer bounce from the ground below.
  look.ambient = engine::Color::Rgb(128, 138, 158);
  look.groundAmbient = engine::Color::Rgb(100, 92, 80);
  look.sky = true;
  look.skyTop = engine::Color::Rgb(62, 118, 196);
  look.fog = true;
  look.fogColor = engine::Color::Rgb(178, 200, 222);
  // Fog is complete at 2200, short of the draw distance of 2300, so objects are fully fogged
  // before they drop out.
  look.fogStart = 450;
  look.fogEnd = 2200;
  look.drawDistance = 2300;

  parts::BuildLandscape(scene, world, out);
  parts::BuildTunnels(scene, world, out);
  parts::BuildCities(scene, world, out);
  parts::BuildRoutes(scene, world, options, out);
  parts::BuildRoadsideScenery(scene, world, out);
  parts::BuildStreetProps(scene, world);
  parts::BuildMapViews(scene, world, out);
  parts::BuildWorldEdges(scene, world);
  return out;
}

// The first call loads the file; later calls return the same model, so pointers to it stay good
// for the whole run.
const WorldModel& SharedWorld() {
  static const std::unique_ptr<WorldModel> world = std::make_unique<WorldModel>(LoadWorld(DefaultWorldPath()));
  return *world;
}

}  // namespace trip

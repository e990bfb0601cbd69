// The world's edges: where the road ends (rough ground for the wheels) and
// where the world ends (a barrier round the ground that no truck crosses).
#include <memory>

#include "trip/road_surface.h"
#include "trip/world_parts.h"

namespace trip::parts {

namespace {
constexpr float kBorderInset = 3;        // from the ground's edge
constexpr float kBarrierHeight = 1.4f;
constexpr float kBarrierThickness = 0.6f;
}  // namespace

void BuildWorldEdges(engine::Scene& scene, const world::WorldModel& world) {
  scene.CreateObject("RoadSurface").AddComponent<RoadSurfaceLink>(std::make_shared<const RoadSurface>(world));

  auto& border = scene.CreateObject("Border");
  const world::Box& g = world.ground;
  float halfX = g.size.x * 0.5f - kBorderInset, halfZ = g.size.z * 0.5f - kBorderInset;
  const engine::Color concrete = engine::Color::Rgb(196, 192, 184);
  const engine::Color stripe = engine::Color::Rgb(210, 50, 40);
  struct Side {
    const char* name;
    float x, z, across, along;
  };
  const Side sides[] = {{"North", 0, halfZ, 2 * halfX, kBarrierThickness},
                        {"South", 0, -halfZ, 2 * halfX, kBarrierThickness},
                        {"East", halfX, 0, kBarrierThickness, 2 * halfZ},
                        {"West", -halfX, 0, kBarrierThickness, 2 * halfZ}};
  for (const Side& s : sides) {
    engine::Vec3 at{g.centre.x + s.x, kBarrierHeight * 0.5f, g.centre.z + s.z};
    BoxObject(scene, &border, s.name, {at, {s.across, kBarrierHeight, s.along}, 0}, concrete, true);
    BoxObject(scene, &border, std::string(s.name) + "Stripe",
              {at + engine::Vec3{0, kBarrierHeight * 0.5f + 0.1f, 0}, {s.across + 0.05f, 0.2f, s.along + 0.05f}, 0},
              stripe, false);
  }
}

}  // namespace trip::parts

/*
 * Puts the marker arrow together from a cone and a cylinder at a fixed height over a trailer's
 * placement, and works out its height and a point to look at.
 */
#include "trip/trailer_arrow.h"

#include "engine/graphics/mesh_renderer.h"
#include "trip/trailer_arrow_anim.h"
#include "trip/world_meshes.h"

namespace trip {

namespace gfx = engine::graphics;
using engine::Vec3;

engine::GameObject& BuildTrailerArrow(engine::GameObject& parent, const engine::GameObject& trailer) {
  const WorldMeshes& m = WorldMeshes::Get();
  engine::GameObject& arrow = parent.CreateChild("TrailerArrow");
  arrow.SetPosition(trailer.Position() + Vec3{0, kTrailerRoof + kTrailerArrowLift, 0});
  gfx::Material look{engine::Color::Rgb(255, 190, 20)};
  look.unlit = true;
  // The tip is the arrow's origin: the cone above it points down at the trailer.
  auto& head = arrow.CreateChild("Head");
  head.AddComponent<gfx::MeshRenderer>(m.cone, look);
  head.SetLocalPosition({0, 0.9f, 0});
  head.SetLocalRotation(engine::Quat::AngleAxis(180, Vec3::Right()));
  head.SetLocalScale({2.2f, 1.8f, 2.2f});
  auto& shaft = arrow.CreateChild("Shaft");
  shaft.AddComponent<gfx::MeshRenderer>(m.cylinder, look);
  // Spans 1.7 to 3.5 over the tip, so it sinks 0.1 into the cone, whose base is at 1.8.
  shaft.SetLocalPosition({0, 2.6f, 0});
  shaft.SetLocalScale({0.9f, 1.8f, 0.9f});
  // TrailerArrowAnim takes the position it finds when it starts as the lowest point, so the arrow
  // has to be in place by then.
  arrow.AddComponent<TrailerArrowAnim>();
  return arrow;
}

// 4.0 + 2.5 + 2.5 + 1.8 puts the point 10.8 m over the trailer's placement; kHalfBob is half the 5
// units TrailerArrowAnim climbs.
Vec3 ArrowSightPoint(const engine::GameObject& trailer) {
  constexpr float kHalfBob = 2.5f, kHead = 1.8f;
  return trailer.Position() + Vec3{0, kTrailerRoof + kTrailerArrowLift + kHalfBob + kHead, 0};
}

float ArrowHeightOverRoof(const engine::GameObject& arrow, const engine::GameObject& trailer) {
  return arrow.Position().y - (trailer.Position().y + kTrailerRoof);
}

}  // namespace trip

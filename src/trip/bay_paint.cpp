/*
 * Builds ground paint and corner posts from one shared box mesh, scaled, turned and coloured for
 * each piece. PaintBay and OutlineDirection each add a child node that cancels the height of their
 * box's centre, then lay four lines under it. If the node carries a ZoneSprite or ParkDirection,
 * the line renderers are also listed in its painted parts, so that component has to be attached
 * before the painting. The arrow is never listed and stays white.
 */
#include "trip/bay_paint.h"

#include <cmath>
#include <string>

#include "trip/park_direction.h"
#include "trip/zone_sprite.h"

namespace trip {

namespace gfx = engine::graphics;
using engine::Color;
using engine::Vec3;

namespace {

constexpr float kPaintLift = 0.1f;  // over the yard's surface
constexpr float kLine = 0.22f;

const gfx::MeshHandle& UnitBox() {
  static const gfx::MeshHandle box = gfx::meshes::Box();
  return box;
}

gfx::MeshRenderer& Piece(engine::GameObject& parent, const std::string& name, Vec3 at, Vec3 size, Color color,
                         float yawDeg = 0) {
  engine::GameObject& o = parent.CreateChild(name);
  o.SetLocalPosition(at);
  o.SetLocalRotation(engine::Quat::AngleAxis(yawDeg, Vec3::Up()));
  o.SetLocalScale(size);
  return o.AddComponent<gfx::MeshRenderer>(UnitBox(), gfx::Material{color, nullptr, true});
}

// Four lines round a rectangle of `half` extents about `centre` (local).
void Outline(engine::GameObject& parent, const std::string& name, Vec3 centre, float halfX, float halfZ, Color color,
             std::vector<gfx::MeshRenderer*>* out) {
  // The lines across are longer by one line width so that the corners are filled: with halfX 2
  // they are 4.22 long and reach 2.11, the outer edge of the side lines.
  const struct {
    Vec3 at, size;
  } lines[] = {{{0, 0, halfZ}, {2 * halfX + kLine, 0.02f, kLine}},
               {{0, 0, -halfZ}, {2 * halfX + kLine, 0.02f, kLine}},
               {{halfX, 0, 0}, {kLine, 0.02f, 2 * halfZ}},
               {{-halfX, 0, 0}, {kLine, 0.02f, 2 * halfZ}}};
  int i = 0;
  for (const auto& l : lines) {
    gfx::MeshRenderer& r = Piece(parent, name + std::to_string(i++), centre + l.at, l.size, color);
    if (out) out->push_back(&r);
  }
}

}  // namespace

void PaintBay(engine::GameObject& node, const world::ParkBay& bay) {
  engine::GameObject& paint = node.CreateChild("Paint");
  // The node sits at the sprite's centre, so its height is taken off again: a centre at 1.5 gives
  // -1.4, which leaves the paint 0.1 up.
  paint.SetLocalPosition({0, kPaintLift - bay.sprite.centre.y, 0});
  auto* sprite = node.GetComponent<ZoneSprite>();
  std::vector<gfx::MeshRenderer*>* parts = sprite ? &sprite->painted : nullptr;
  Outline(paint, "Line", {}, bay.sprite.size.x * 0.5f, bay.sprite.size.z * 0.5f, sprite ? sprite->color : ZoneRed(),
          parts);
  // The arrow points the way the parked trailer faces.
  const Color white = Color::Rgb(240, 240, 240);
  float len = bay.sprite.size.z * 0.35f;
  Piece(paint, "ArrowShaft", {0, 0.005f, -len * 0.15f}, {0.35f, 0.02f, len}, white);
  // This is the shaft's front end and the arrow's tip. A bay 20 long gives len 7, a shaft from
  // -4.55 to 2.45, and a tip at 2.45.
  float headAt = len * 0.35f;
  for (int side : {-1, 1}) {
    float a = 35.0f * float(side);
    float rad = a * engine::kDegToRad;
    // Each stroke is 2.0 long and its centre lies 0.9 behind the tip along its own heading, so the
    // two overlap at the tip.
    Vec3 centre{-std::sin(rad) * 0.9f, 0.005f, headAt - std::cos(rad) * 0.9f};
    Piece(paint, side < 0 ? "ArrowLeft" : "ArrowRight", centre, {0.35f, 0.02f, 2.0f}, white, a);
  }
  // Comes last, once the list holds all four lines.
  if (sprite) sprite->Refresh();
}

CornerMarks CornerPost(engine::GameObject& corner, Color color) {
  float side = corner.LocalPosition().x < 0 ? -1.0f : 1.0f;
  // Beside the trailer's outline, so that a parked trailer does not hide it;
  // the square on the ground at its foot reads from the top view, where a
  // post shows only its small top.
  CornerMarks marks;
  marks.post = &Piece(corner, "Post", {side * 0.95f, 0.4f, 0}, {0.3f, 2.6f, 0.3f}, color);
  // Taking off the corner's own height puts the pad at ground level however high the trigger sits.
  marks.pad = &Piece(corner, "Pad", {side * 0.95f, kPaintLift - corner.LocalPosition().y, 0}, {0.9f, 0.02f, 0.9f},
                     color);
  return marks;
}

void OutlineDirection(engine::GameObject& direction, const world::Box& box, Color color) {
  engine::GameObject& paint = direction.CreateChild("Paint");
  paint.SetLocalPosition({0, kPaintLift - box.centre.y, 0});
  auto* d = direction.GetComponent<ParkDirection>();
  Outline(paint, "Line", {}, box.size.x * 0.5f, box.size.z * 0.5f, color, d ? &d->painted : nullptr);
}

}  // namespace trip

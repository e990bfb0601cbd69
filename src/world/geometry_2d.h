// Ground-plane geometry on the X/Z plane: polylines (length, points by arc,
// offsets) and overlap tests between road strips and upright boxes.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace world {

struct Box;

using Polyline = std::vector<engine::Vec3>;

inline engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.z}; }
inline float Dot2(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross2(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length2(engine::Vec2 a) { return std::sqrt(Dot2(a, a)); }

// Unit vector of a heading (0 = +Z north, 90 = +X east) and back.
engine::Vec3 HeadingVector(float yawDeg);
float HeadingOf(engine::Vec3 direction);
// The right-hand side of a direction on the ground.
inline engine::Vec3 RightOf(engine::Vec3 d) { return engine::Vec3{d.z, 0, -d.x}.Normalized(); }

float PolylineLength(const Polyline& line);
// The point `arc` metres along the line (clamped), and the line's direction there.
engine::Vec3 PointAtArc(const Polyline& line, float arc, engine::Vec3* direction = nullptr);
// The part of the line between two arcs.
Polyline SubPolyline(const Polyline& line, float fromArc, float toArc);
// Points every `step` metres from `fromArc` to `toArc`, each moved sideways by
// offset(arc) metres to the right of the line.
template <typename Offset>
Polyline OffsetPolyline(const Polyline& line, float fromArc, float toArc, float step, Offset offset) {
  Polyline out;
  int n = std::max(1, int(std::ceil((toArc - fromArc) / step)));
  for (int i = 0; i <= n; ++i) {
    float s = fromArc + (toArc - fromArc) * float(i) / float(n);
    engine::Vec3 d;
    engine::Vec3 p = PointAtArc(line, s, &d);
    out.push_back(p + RightOf(d) * offset(s));
  }
  return out;
}
// Nearest distance from p to the line on the ground; the arc of the nearest point.
float DistanceToPolyline(engine::Vec3 p, const Polyline& line, float* arc = nullptr);

// The four ground corners of an upright box.
std::array<engine::Vec2, 4> Footprint(const Box& box);
bool ContainsOnGround(const Box& box, engine::Vec3 p);
// Whether two convex ground polygons overlap (touching counts as apart).
bool FootprintsOverlap(const std::array<engine::Vec2, 4>& a, const std::array<engine::Vec2, 4>& b);
float SegmentDistance(engine::Vec2 a0, engine::Vec2 a1, engine::Vec2 b0, engine::Vec2 b1);
// Whether a road strip of `width` along `line` comes within `margin` of the box.
bool StripTouchesBox(const Polyline& line, float width, const Box& box, float margin = 0);

}  // namespace world

/*
 * Geometry on the ground plane: headings, positions along polylines, and distance and overlap
 * tests for boxes and strips. Lengths and distances leave out height, so an arc value means the
 * same in all the polyline functions. The box tests build on Footprint's corners, and
 * StripTouchesBox combines them with the segment helpers.
 */
#include "world/geometry_2d.h"

#include <algorithm>
#include <limits>

#include "world/world_model.h"

namespace world {

using engine::Vec2;
using engine::Vec3;

// Yaw 0 points along +Z and 90 along +X.
Vec3 HeadingVector(float yawDeg) {
  float r = yawDeg * engine::kDegToRad;
  return {std::sin(r), 0, std::cos(r)};
}

// The inverse of HeadingVector, with x before z because the angle is measured from +Z. A direction
// along -X gives -90, returned as 270.
float HeadingOf(Vec3 d) {
  float h = std::atan2(d.x, d.z) * engine::kRadToDeg;
  return h < 0 ? h + 360 : h;
}

float PolylineLength(const Polyline& line) {
  float total = 0;
  for (size_t i = 1; i < line.size(); ++i) total += engine::Distance(Vec3{line[i].x, 0, line[i].z}, Vec3{line[i - 1].x, 0, line[i - 1].z});
  return total;
}

// Walks the segments, using up the arc as it goes. On segments of 10 and 5, arc 12 leaves 2 for
// the second, so the point lies 2 / 5 = 0.4 along it. An arc outside the line is held to its ends.
// Height is interpolated, while the direction stays level. The line needs at least one point.
Vec3 PointAtArc(const Polyline& line, float arc, Vec3* direction) {
  if (line.size() == 1) {
    if (direction) *direction = Vec3::Forward();
    return line[0];
  }
  float left = std::max(0.0f, arc);
  for (size_t i = 1; i < line.size(); ++i) {
    Vec3 seg = line[i] - line[i - 1];
    float len = Length2(Flat(seg));
    // Skips repeated points, which would divide by zero. If the last segment is skipped, the walk
    // can run out and end at the fallback below.
    if (len <= 1e-6f) continue;
    if (left <= len || i + 1 == line.size()) {
      if (direction) *direction = Vec3{seg.x, 0, seg.z} / len;
      return line[i - 1] + seg * std::min(1.0f, left / len);
    }
    left -= len;
  }
  if (direction) *direction = Vec3::Forward();
  return line.back();
}

Polyline SubPolyline(const Polyline& line, float fromArc, float toArc) {
  Polyline out;
  out.push_back(PointAtArc(line, fromArc));
  float walked = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    walked += Length2(Flat(line[i] - line[i - 1]));
    // Inner points too close to either end are dropped, as PointAtArc already supplies the ends.
    // With points at arcs 0, 10 and 20, the range 5 to 20 gives 5, 10, 20, with no second point at
    // 20.
    if (walked > fromArc + 1e-3f && walked < toArc - 1e-3f) out.push_back(line[i]);
  }
  out.push_back(PointAtArc(line, toArc));
  return out;
}

namespace {

float PointSegmentDistance(Vec2 p, Vec2 a, Vec2 b, float* t) {
  Vec2 ab = b - a;
  float len2 = Dot2(ab, ab);
  // The clamp keeps the nearest point on the segment; one with no length counts as the point `a`.
  float u = len2 > 1e-12f ? std::clamp(Dot2(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  if (t) *t = u;
  return Length2(p - (a + ab * u));
}

// True only for a proper crossing, where each segment has its ends strictly on both sides of the
// other. Touching ends give false, and SegmentDistance then finds their zero distance through its
// end points.
bool SegmentsCross(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
  float d1 = Cross2(a1 - a0, b0 - a0), d2 = Cross2(a1 - a0, b1 - a0);
  float d3 = Cross2(b1 - b0, a0 - b0), d4 = Cross2(b1 - b0, a1 - b0);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool InsideConvex(const std::array<Vec2, 4>& poly, Vec2 p) {
  bool pos = false, neg = false;
  for (size_t i = 0; i < 4; ++i) {
    float c = Cross2(poly[(i + 1) % 4] - poly[i], p - poly[i]);
    if (c > 0) pos = true;
    if (c < 0) neg = true;
  }
  // Works for either winding, and a point on an edge counts as inside.
  return !(pos && neg);
}

}  // namespace

float DistanceToPolyline(Vec3 p, const Polyline& line, float* arc) {
  float best = std::numeric_limits<float>::max(), bestArc = 0, walked = 0;
  if (line.size() == 1) {
    if (arc) *arc = 0;
    return Length2(Flat(p - line[0]));
  }
  for (size_t i = 1; i < line.size(); ++i) {
    float t;
    float d = PointSegmentDistance(Flat(p), Flat(line[i - 1]), Flat(line[i]), &t);
    float len = Length2(Flat(line[i] - line[i - 1]));
    // On a tie the earlier segment wins.
    if (d < best) {
      best = d;
      bestArc = walked + t * len;
    }
    walked += len;
  }
  if (arc) *arc = bestArc;
  return best;
}

std::array<Vec2, 4> Footprint(const Box& box) {
  Vec3 f = HeadingVector(box.yawDeg);
  Vec2 along{f.x, f.z}, across{f.z, -f.x};
  Vec2 c = Flat(box.centre);
  Vec2 ha = along * (box.size.z * 0.5f), hc = across * (box.size.x * 0.5f);
  // The corners go round the edge, which the edge loops rely on. At yaw 0, a box of x 4 and z 10
  // gives offsets (-2,-5), (2,-5), (2,5), (-2,5).
  return {c - ha - hc, c - ha + hc, c + ha + hc, c + ha - hc};
}

bool ContainsOnGround(const Box& box, Vec3 p) {
  Vec3 f = HeadingVector(box.yawDeg);
  Vec2 d = Flat(p) - Flat(box.centre);
  float along = Dot2(d, {f.x, f.z}), across = Dot2(d, {f.z, -f.x});
  return std::abs(along) <= box.size.z * 0.5f && std::abs(across) <= box.size.x * 0.5f;
}

// Projects both shapes onto the normal of each edge; one axis with a gap proves them apart. Boxes
// that merely touch do not overlap.
bool FootprintsOverlap(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
  for (const auto* poly : {&a, &b}) {
    for (size_t i = 0; i < 4; ++i) {
      Vec2 e = (*poly)[(i + 1) % 4] - (*poly)[i];
      Vec2 n{-e.y, e.x};
      float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
      for (Vec2 p : a) amin = std::min(amin, Dot2(p, n)), amax = std::max(amax, Dot2(p, n));
      for (Vec2 p : b) bmin = std::min(bmin, Dot2(p, n)), bmax = std::max(bmax, Dot2(p, n));
      // The normals are not unit length, so the tolerance is scaled by the edge: for an edge of 10
      // it is 0.00001 of real overlap.
      if (amax <= bmin + 1e-4f || bmax <= amin + 1e-4f) return false;
    }
  }
  return true;
}

float SegmentDistance(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
  if (SegmentsCross(a0, a1, b0, b1)) return 0;
  // Segments that do not cross are closest at an end of one of them, so four end checks are
  // enough.
  return std::min({PointSegmentDistance(a0, b0, b1, nullptr), PointSegmentDistance(a1, b0, b1, nullptr),
                   PointSegmentDistance(b0, a0, a1, nullptr), PointSegmentDistance(b1, a0, a1, nullptr)});
}

bool StripTouchesBox(const Polyline& line, float width, const Box& box, float margin) {
  auto poly = Footprint(box);
  // A width of 7 with a margin of 1 reaches 4.5 from the centre line.
  float reach = width * 0.5f + margin;
  Vec2 lo = poly[0], hi = poly[0];
  for (Vec2 p : poly) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    Vec2 a = Flat(line[i]), b = Flat(line[i + 1]);
    // A cheap bounds check that skips segments too far away to touch.
    if (std::max(a.x, b.x) < lo.x - reach || std::min(a.x, b.x) > hi.x + reach ||
        std::max(a.y, b.y) < lo.y - reach || std::min(a.y, b.y) > hi.y + reach)
      continue;
    // Catches a segment lying deep inside the box, farther than `reach` from every edge.
    if (InsideConvex(poly, a) || InsideConvex(poly, b)) return true;
    for (size_t k = 0; k < 4; ++k)
      if (SegmentDistance(a, b, poly[k], poly[(k + 1) % 4]) < reach) return true;
  }
  return false;
}

}  // namespace world

/*
 * Builds the world's own meshes as plain vertex and index lists. The solid shapes go through
 * Triangle, which takes the normal from the corner order, so two swapped corners turn a face
 * inside out. Each builder ends in Finish, once its last vertex is in, because the bounds depend
 * on the vertices. The unit shapes are made once and shared through Get. For roads, OffsetLine
 * shifts a centre line, Dashes can cut the result up, and StripsMesh joins the pieces into one
 * mesh.
 */
#include "trip/world_meshes.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace trip {

using engine::Vec2;
using engine::Vec3;
namespace gfx = engine::graphics;

namespace {

// Adds one flat-shaded triangle a-b-c, clockwise seen from its front.
void Triangle(gfx::Mesh& m, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = engine::Cross(b - a, c - a).Normalized();
  for (Vec3 p : {a, b, c}) {
    // Corners are never shared between triangles, so each face keeps its own normal and its edges
    // stay sharp.
    m.indices.push_back(uint32_t(m.vertices.size()));
    m.vertices.push_back({p, n, {p.x + p.y, p.z + p.y}});
  }
}
// Splits along a-c, so the corners must follow the outline in clockwise order.
void Quad(gfx::Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  Triangle(m, a, b, c);
  Triangle(m, a, c, d);
}

gfx::MeshHandle Finish(std::shared_ptr<gfx::Mesh> m) {
  m->ComputeBounds();
  return m;
}

// Frustum between a square of half-width `lo` at y0 and one of `hi` at y1.
gfx::MeshHandle Frustum(float lo, float y0, float hi, float y1) {
  // Only the top and the four sides are built; the base stays open.
  auto m = std::make_shared<gfx::Mesh>();
  Vec3 b[4] = {{-lo, y0, -lo}, {-lo, y0, lo}, {lo, y0, lo}, {lo, y0, -lo}};  // clockwise from above
  Vec3 t[4] = {{-hi, y1, -hi}, {-hi, y1, hi}, {hi, y1, hi}, {hi, y1, -hi}};
  Quad(*m, t[0], t[1], t[2], t[3]);
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    Quad(*m, b[i], b[j], t[j], t[i]);
  }
  return Finish(m);
}

gfx::MeshHandle Cone(int segments) {
  auto m = std::make_shared<gfx::Mesh>();
  Vec3 tip{0, 0.5f, 0};
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * engine::kPi * float(i) / float(segments);
    float a1 = 2 * engine::kPi * float(i + 1) / float(segments);
    Vec3 p0{0.5f * std::sin(a0), -0.5f, 0.5f * std::cos(a0)};
    Vec3 p1{0.5f * std::sin(a1), -0.5f, 0.5f * std::cos(a1)};
    Triangle(*m, p0, p1, tip);
  }
  return Finish(m);
}

gfx::MeshHandle Arrow() {
  auto m = std::make_shared<gfx::Mesh>();
  // Seen from above (+X right, +Z up the page), clockwise.
  Triangle(*m, {-0.45f, 0, 0.05f}, {0, 0, 0.5f}, {0.45f, 0, 0.05f});
  Quad(*m, {-0.18f, 0, -0.5f}, {-0.18f, 0, 0.05f}, {0.18f, 0, 0.05f}, {0.18f, 0, -0.5f});
  return Finish(m);
}

// A triangle turned so its front faces along `outward`.
void Facing(gfx::Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
  // Swapping two corners reverses the cross product, and with it the normal that Triangle works
  // out.
  if (engine::Dot(engine::Cross(b - a, c - a), outward) < 0) std::swap(b, c);
  Triangle(m, a, b, c);
}

// A faceted ball of diameter 1 (tree crowns).
gfx::MeshHandle Ball(int rings, int segments) {
  auto m = std::make_shared<gfx::Mesh>();
  auto at = [&](int r, int s) {
    float lat = 3.14159265f * float(r) / float(rings), lon = 6.2831853f * float(s) / float(segments);
    return Vec3{0.5f * std::sin(lat) * std::cos(lon), 0.5f * std::cos(lat), 0.5f * std::sin(lat) * std::sin(lon)};
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      Vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
      // The ball is centred on the origin, so a patch's midpoint also serves as its outward
      // direction.
      Vec3 mid = (a + b + c + d) * 0.25f;
      // At the poles two corners of a patch coincide: a and b in the first ring, c and d in the
      // last. The triangle that would have no area is left out there.
      if (r > 0) Facing(*m, a, b, c, mid);
      if (r < rings - 1) Facing(*m, a, c, d, mid);
    }
  return Finish(m);
}

// A 1 × 1 upright board facing -Z (towards a viewer looking along +Z), its
// picture upright and unmirrored.
gfx::MeshHandle Board() {
  auto m = std::make_shared<gfx::Mesh>();
  Vec3 n{0, 0, -1};
  m->vertices = {{{-0.5f, -0.5f, 0}, n, {0, 1}}, {{0.5f, -0.5f, 0}, n, {1, 1}},
                 {{0.5f, 0.5f, 0}, n, {1, 0}},   {{-0.5f, 0.5f, 0}, n, {0, 0}}};
  m->indices = {3, 2, 1, 3, 1, 0};
  // For the corners above the cross product is (0, 0, -1), which agrees with n, so the first order
  // stands.
  if (engine::Dot(engine::Cross(m->vertices[2].position - m->vertices[3].position,
                                m->vertices[1].position - m->vertices[3].position),
                  n) < 0)
    m->indices = {3, 1, 2, 3, 0, 1};
  return Finish(m);
}

}  // namespace

const WorldMeshes& WorldMeshes::Get() {
  // Built on the first call and kept until the program ends. The values are matched to the fields
  // by position, so both orders must change together. At y = 0.3 the mountain's half-width is 0.22
  // and the snow cap's is 0.2295, which keeps the cap just outside the slope.
  static const WorldMeshes meshes{
      gfx::meshes::Box(),
      gfx::meshes::Cylinder(0.5f, 1, 12),
      Cone(10),
      Frustum(0.5f, -0.5f, 0.15f, 0.5f),
      Frustum(0.225f * 1.02f, 0.3f, 0.15f * 1.02f, 0.505f),
      Arrow(),
      Ball(5, 8),
      Board(),
  };
  return meshes;
}

std::vector<Vec3> OffsetLine(const std::vector<Vec3>& line, float offset, float lift) {
  std::vector<Vec3> out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, so a bend is shifted
    // along its averaged sideways direction; the two ends use their single segment.
    Vec3 a = line[i > 0 ? i - 1 : i], b = line[i + 1 < line.size() ? i + 1 : i];
    Vec3 d = b - a;
    d.y = 0;
    d = d.Normalized();
    // Heading along +Z gives +X as the right. `lift` is added to the point's own height.
    Vec3 right{d.z, 0, -d.x};
    out.push_back(line[i] + right * offset + Vec3{0, lift, 0});
  }
  return out;
}

std::vector<std::vector<Vec3>> Dashes(const std::vector<Vec3>& line, float dash, float period) {
  std::vector<std::vector<Vec3>> out;
  float walked = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    Vec3 a = line[i], b = line[i + 1];
    float len = engine::Distance(a, b);
    if (len <= 0) continue;
    // Dashes start at multiples of `period` along the whole line, not per segment. With dash 4,
    // period 14 and segments of 10 and 20 m, they start at 0, 14 and 28.
    float start = std::ceil(walked / period) * period;
    for (float s = start; s < walked + len; s += period) {
      // A dash stops at the end of its segment: the one starting at 28 in that example ends at 30.
      float t0 = (s - walked) / len, t1 = std::min(1.0f, (s + dash - walked) / len);
      out.push_back({engine::Lerp(a, b, t0), engine::Lerp(a, b, t1)});
    }
    walked += len;
  }
  return out;
}

gfx::MeshHandle GridPlane(float width, float depth, float cell) {
  auto m = std::make_shared<gfx::Mesh>();
  // The cell count is rounded up and the cells shrink to fit: a width of 100 with cell 30 gives
  // four cells of 25.
  int nx = std::max(1, int(std::ceil(width / cell))), nz = std::max(1, int(std::ceil(depth / cell)));
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      float x = -width / 2 + width * float(i) / float(nx), z = -depth / 2 + depth * float(j) / float(nz);
      m->vertices.push_back({{x, 0, z}, {0, 1, 0}, {x / 40, z / 40}});
    }
  auto at = [&](int i, int j) { return uint32_t(j * (nx + 1) + i); };
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      // Seen from above: (i,j) -> (i,j+1) -> (i+1,j+1) is clockwise.
      uint32_t a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
      m->indices.insert(m->indices.end(), {a, b, c, a, c, d});
    }
  return Finish(m);
}

gfx::MeshHandle StripsMesh(const std::vector<std::vector<Vec3>>& lines, float width) {
  auto m = std::make_shared<gfx::Mesh>();
  for (const auto& line : lines) {
    if (line.size() < 2) continue;
    gfx::MeshHandle part = gfx::meshes::RoadRibbon(line, width);
    // Each ribbon's indices count from zero, so they are moved past the vertices already in the
    // mesh.
    auto base = uint32_t(m->vertices.size());
    m->vertices.insert(m->vertices.end(), part->vertices.begin(), part->vertices.end());
    for (uint32_t i : part->indices) m->indices.push_back(base + i);
  }
  return Finish(m);
}

}  // namespace trip

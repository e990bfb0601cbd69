/*
 * Builds vertex and index lists for simple shapes, and the sphere that bounds them. Box, Cylinder
 * and Plane go through Cached, which keeps one shared mesh per set of dimensions; RoadRibbon
 * builds a new mesh on each call. Vertices are repeated where faces meet at an edge, so that each
 * face keeps its own normal.
 */
#include "engine/graphics/mesh.h"

#include <map>
#include <tuple>

namespace engine::graphics {

// Takes the middle of the axis-aligned box, then the distance to the farthest vertex. The sphere
// holds every vertex but need not be the smallest that does. A 1 × 1 × 1 box gives the origin and
// about 0.87. Run it again after changing vertices.
void Mesh::ComputeBounds() {
  if (vertices.empty()) {
    boundsCenter = {};
    boundsRadius = 0;
    return;
  }
  Vec3 lo = vertices[0].position, hi = lo;
  for (const Vertex& v : vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
  }
  boundsCenter = (lo + hi) * 0.5f;
  boundsRadius = 0;
  for (const Vertex& v : vertices) boundsRadius = std::max(boundsRadius, Distance(v.position, boundsCenter));
}

namespace meshes {
namespace {

// Adds a quad a-b-c-d (clockwise seen from the front) with one normal.
void Quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, Vec2 uvScale = {1, 1}) {
  // Read before the pushes, because indices count from the mesh's first vertex: a second quad
  // starts at 4.
  auto base = uint32_t(m.vertices.size());
  m.vertices.push_back({a, n, {0, uvScale.y}});
  m.vertices.push_back({b, n, {0, 0}});
  m.vertices.push_back({c, n, {uvScale.x, 0}});
  m.vertices.push_back({d, n, {uvScale.x, uvScale.y}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Primitives of the same shape are shared; they never change.
template <typename Key, typename Make>
MeshHandle Cached(std::map<Key, MeshHandle>& cache, const Key& key, Make make) {
  // Keys compare the exact floats, so sizes that differ only slightly get separate meshes. Entries
  // are not removed, and each holds a reference to its mesh.
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto mesh = std::make_shared<Mesh>(make());
  // Must happen before the mesh is handed out, since callers get it as const.
  mesh->ComputeBounds();
  cache.emplace(key, mesh);
  return mesh;
}

}  // namespace

MeshHandle Box(Vec3 size) {
  static std::map<std::tuple<float, float, float>, MeshHandle> cache;
  return Cached(cache, std::tuple{size.x, size.y, size.z}, [&] {
    Mesh m;
    Vec3 h = size * 0.5f;
    // Corners seen from outside, clockwise (left-handed: +X right, +Y up, +Z forward).
    Quad(m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {0, 0, -1});  // back
    Quad(m, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});      // front
    Quad(m, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {-1, 0, 0});  // left
    Quad(m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});      // right
    Quad(m, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});      // top
    Quad(m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {0, -1, 0});  // bottom
    return m;
  });
}

MeshHandle Cylinder(float radius, float height, int segments) {
  static std::map<std::tuple<float, float, int>, MeshHandle> cache;
  // Clamped before the key is made, so 0, 1 and 2 share the mesh of 3.
  if (segments < 3) segments = 3;
  return Cached(cache, std::tuple{radius, height, segments}, [&] {
    Mesh m;
    float hy = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
      // Angle 0 points along +Z and grows towards +X. Each segment adds ten vertices: four for the
      // side and three for each cap.
      float a0 = 2 * kPi * float(i) / float(segments), a1 = 2 * kPi * float(i + 1) / float(segments);
      Vec3 p0{std::sin(a0) * radius, 0, std::cos(a0) * radius}, p1{std::sin(a1) * radius, 0, std::cos(a1) * radius};
      Vec3 n0 = p0.Normalized(), n1 = p1.Normalized();
      auto base = uint32_t(m.vertices.size());
      float u0 = float(i) / float(segments), u1 = float(i + 1) / float(segments);
      // Side: seen from outside p1 lies left of p0.
      m.vertices.push_back({{p0.x, -hy, p0.z}, n0, {u0, 1}});
      m.vertices.push_back({{p0.x, hy, p0.z}, n0, {u0, 0}});
      m.vertices.push_back({{p1.x, hy, p1.z}, n1, {u1, 0}});
      m.vertices.push_back({{p1.x, -hy, p1.z}, n1, {u1, 1}});
      m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
      // Caps.
      auto top = uint32_t(m.vertices.size());
      m.vertices.push_back({{0, hy, 0}, {0, 1, 0}, {0.5f, 0.5f}});
      // Fits the cap's disc into the unit square: the rim point at +X gets u = 0.5 + 0.5 = 1.
      m.vertices.push_back({{p0.x, hy, p0.z}, {0, 1, 0}, {0.5f + p0.x / (2 * radius), 0.5f + p0.z / (2 * radius)}});
      m.vertices.push_back({{p1.x, hy, p1.z}, {0, 1, 0}, {0.5f + p1.x / (2 * radius), 0.5f + p1.z / (2 * radius)}});
      m.indices.insert(m.indices.end(), {top, top + 1, top + 2});
      auto bottom = uint32_t(m.vertices.size());
      m.vertices.push_back({{0, -hy, 0}, {0, -1, 0}, {0.5f, 0.5f}});
      // p1 comes before p0 here, the reverse of the top cap, so the triangle is clockwise seen
      // from below.
      m.vertices.push_back({{p1.x, -hy, p1.z}, {0, -1, 0}, {0.5f + p1.x / (2 * radius), 0.5f + p1.z / (2 * radius)}});
      m.vertices.push_back({{p0.x, -hy, p0.z}, {0, -1, 0}, {0.5f + p0.x / (2 * radius), 0.5f + p0.z / (2 * radius)}});
      m.indices.insert(m.indices.end(), {bottom, bottom + 1, bottom + 2});
    }
    return m;
  });
}

MeshHandle Plane(float width, float depth, float tiles) {
  static std::map<std::tuple<float, float, float>, MeshHandle> cache;
  return Cached(cache, std::tuple{width, depth, tiles}, [&] {
    Mesh m;
    float hx = width * 0.5f, hz = depth * 0.5f;
    Quad(m, {-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {0, 1, 0}, {tiles, tiles});
    return m;
  });
}

MeshHandle RoadRibbon(const std::vector<Vec3>& centreLine, float width, float uvLength) {
  auto m = std::make_shared<Mesh>();
  // A strip needs two points, and uvLength is a divisor below. Otherwise the caller gets an empty
  // mesh, not null.
  if (centreLine.size() < 2 || uvLength <= 0) return m;
  float travelled = 0;
  for (size_t i = 0; i < centreLine.size(); ++i) {
    // An inner point takes its direction from both neighbours, which turns the strip's edge
    // gradually through a bend. At the ends the missing neighbour is replaced by the point itself.
    Vec3 prev = centreLine[i == 0 ? 0 : i - 1], next = centreLine[i + 1 < centreLine.size() ? i + 1 : i];
    Vec3 dir = next - prev;
    // Flattened before normalizing, so a slope neither tilts the strip sideways nor narrows it.
    dir.y = 0;
    dir = dir.Normalized();
    Vec3 right{dir.z, 0, -dir.x};  // left-handed: right of +Z is +X
    if (i > 0) travelled += Distance(centreLine[i], centreLine[i - 1]);
    // With uvLength 10, a point 25 m along gets v = 2.5. The distance includes height, so slopes
    // do not stretch the texture.
    float v = travelled / uvLength;
    m->vertices.push_back({centreLine[i] - right * (width * 0.5f), {0, 1, 0}, {0, v}});
    m->vertices.push_back({centreLine[i] + right * (width * 0.5f), {0, 1, 0}, {1, v}});
    if (i > 0) {
      // Each point adds two vertices: at i = 3 the segment uses 4 and 5 from the previous point, 6
      // and 7 from this one.
      auto b = uint32_t(2 * (i - 1));
      // Seen from above: left(b) -> left(b+2) -> right(b+3) is clockwise.
      m->indices.insert(m->indices.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
    }
  }
  m->ComputeBounds();
  return m;
}

}  // namespace meshes
}  // namespace engine::graphics

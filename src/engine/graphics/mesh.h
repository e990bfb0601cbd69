// Triangle meshes built from primitives. A mesh is plain data; the renderer
// uploads it on first use and again whenever `version` changes. Positions
// are in the object's local space (Y up, Z forward).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine::graphics {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle, clockwise seen from the front
  uint64_t version = 1;

  // Centre and radius of a sphere holding every vertex (for culling).
  Vec3 boundsCenter;
  float boundsRadius = 0;
  void ComputeBounds();
};

using MeshHandle = std::shared_ptr<const Mesh>;

namespace meshes {
// A box centred on the origin.
MeshHandle Box(Vec3 size = Vec3::One());
// An upright cylinder (along Y) centred on the origin.
MeshHandle Cylinder(float radius = 0.5f, float height = 1, int segments = 24);
// A flat rectangle in the XZ plane facing up, centred on the origin; the
// picture repeats `tiles` times along each side.
MeshHandle Plane(float width = 1, float depth = 1, float tiles = 1);
// A flat strip of `width` following the points (in the XZ plane, at their
// heights), its texture running along the strip every `uvLength` metres.
MeshHandle RoadRibbon(const std::vector<Vec3>& centreLine, float width, float uvLength = 10);
}  // namespace meshes

}  // namespace engine::graphics

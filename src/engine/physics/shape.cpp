#include "engine/physics/shape.h"

#include <cmath>

namespace engine::physics {

Shape Shape::Box(Vec3 halfExtents) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.halfExtents = halfExtents;
  return s;
}

Shape Shape::Cylinder(float radius, float halfHeight) {
  Shape s;
  s.kind = ShapeKind::Cylinder;
  s.radius = radius;
  s.halfHeight = halfHeight;
  return s;
}

Shape Shape::Compound() {
  Shape s;
  s.kind = ShapeKind::Compound;
  return s;
}

Shape Shape::TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  Shape s;
  s.kind = ShapeKind::TriangleMesh;
  s.vertices = std::move(vertices);
  s.indices = std::move(indices);
  return s;
}

Shape& Shape::Add(Shape child, Vec3 position, Quat rotation) {
  parts.push_back(Part{std::move(child), position, rotation});
  return *this;
}

namespace {
bool Positive(float v) { return std::isfinite(v) && v > 0; }
}  // namespace

std::string Shape::Problem() const {
  switch (kind) {
    case ShapeKind::Box:
      if (!Positive(halfExtents.x) || !Positive(halfExtents.y) || !Positive(halfExtents.z))
        return "a box needs positive half extents";
      return {};
    case ShapeKind::Cylinder:
      if (!Positive(radius) || !Positive(halfHeight)) return "a cylinder needs a positive radius and half height";
      return {};
    case ShapeKind::Compound:
      if (parts.empty()) return "a compound shape needs at least one part";
      for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].shape.kind == ShapeKind::TriangleMesh) return "a compound shape cannot hold a triangle mesh";
        if (std::string p = parts[i].shape.Problem(); !p.empty()) return "part " + std::to_string(i) + ": " + p;
      }
      return {};
    case ShapeKind::TriangleMesh:
      if (indices.empty() || indices.size() % 3 != 0) return "a triangle mesh needs whole triangles";
      for (uint32_t i : indices)
        if (i >= vertices.size()) return "a triangle mesh index is outside its vertices";
      return {};
  }
  return "unknown shape kind";
}

}  // namespace engine::physics

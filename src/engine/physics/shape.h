// Collision shapes, described as plain data. A body or trigger builds its
// physics shape from one of these when it joins the world. Sizes are in
// metres in the owning object's local frame; the object's scale is not applied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::physics {

enum class ShapeKind { Box, Cylinder, Compound, TriangleMesh };

struct Shape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // Box
  float radius = 0.5f;                 // Cylinder: round about the local Y axis
  float halfHeight = 0.5f;             // Cylinder
  // Compound: children placed in this shape's frame.
  struct Part;
  std::vector<Part> parts;
  // TriangleMesh (static bodies only): vertices and index triples.
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;

  static Shape Box(Vec3 halfExtents);
  static Shape Cylinder(float radius, float halfHeight);
  static Shape Compound();
  static Shape TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  // Adds a child to a compound shape.
  Shape& Add(Shape child, Vec3 position, Quat rotation = Quat::Identity());

  // Empty when the description can be built; otherwise what is wrong with it.
  std::string Problem() const;
};

struct Shape::Part {
  Shape shape;
  Vec3 position;
  Quat rotation;
};

}  // namespace engine::physics

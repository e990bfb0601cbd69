#include "engine/physics/bullet_glue.h"

#include <stdexcept>

namespace engine::physics {

BuiltShape::BuiltShape(const Shape& description) {
  if (std::string p = description.Problem(); !p.empty()) throw std::invalid_argument(p);
  root_ = Build(description);
}

BuiltShape::~BuiltShape() = default;

btCollisionShape* BuiltShape::Build(const Shape& d) {
  std::unique_ptr<btCollisionShape> shape;
  switch (d.kind) {
    case ShapeKind::Box:
      shape = std::make_unique<btBoxShape>(ToBt(d.halfExtents));
      break;
    case ShapeKind::Cylinder:
      shape = std::make_unique<btCylinderShape>(btVector3(d.radius, d.halfHeight, d.radius));
      break;
    case ShapeKind::Compound: {
      auto compound = std::make_unique<btCompoundShape>(true, int(d.parts.size()));
      for (const Shape::Part& part : d.parts)
        compound->addChildShape(ToBt(part.position, part.rotation), Build(part.shape));
      shape = std::move(compound);
      break;
    }
    case ShapeKind::TriangleMesh: {
      std::vector<btScalar>& v = vertexData_.emplace_back();
      for (Vec3 p : d.vertices) {
        v.push_back(p.x);
        v.push_back(p.y);
        v.push_back(p.z);
      }
      std::vector<int>& idx = indexData_.emplace_back(d.indices.begin(), d.indices.end());
      auto mesh = std::make_unique<btTriangleIndexVertexArray>(int(idx.size() / 3), idx.data(), int(3 * sizeof(int)),
                                                               int(d.vertices.size()), v.data(),
                                                               int(3 * sizeof(btScalar)));
      shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
      meshes_.push_back(std::move(mesh));
      break;
    }
  }
  btCollisionShape* raw = shape.get();
  shapes_.push_back(std::move(shape));
  return raw;
}

}  // namespace engine::physics

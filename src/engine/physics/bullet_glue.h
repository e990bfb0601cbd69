// Conversions between engine and Bullet types, and shape building. Only the
// physics layer and the vehicle package include this.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/shape.h"

namespace engine::physics {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat FromBt(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }
inline btTransform ToBt(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }

// A built shape with everything it points into (children, mesh data).
class BuiltShape {
 public:
  explicit BuiltShape(const Shape& description);
  ~BuiltShape();
  BuiltShape(const BuiltShape&) = delete;
  BuiltShape& operator=(const BuiltShape&) = delete;
  btCollisionShape* Get() const { return root_; }

 private:
  btCollisionShape* Build(const Shape& d);
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshes_;
  std::vector<std::vector<btScalar>> vertexData_;
  std::vector<std::vector<int>> indexData_;
  btCollisionShape* root_ = nullptr;
};

}  // namespace engine::physics

#include "engine/graphics/mesh.h"

#include <gtest/gtest.h>

namespace engine::graphics {
namespace {

struct Primitive {
  const char* name;
  MeshHandle (*make)();
  size_t triangles;
};

class Primitives : public ::testing::TestWithParam<Primitive> {};

// The renderer culls faces that do not wind clockwise seen from the front;
// a face wound the other way would vanish on screen.
TEST_P(Primitives, EveryTriangleFacesAlongItsNormals) {
  MeshHandle m = GetParam().make();
  ASSERT_EQ(m->indices.size(), GetParam().triangles * 3);
  for (size_t i = 0; i < m->indices.size(); i += 3) {
    const Vertex& a = m->vertices.at(m->indices[i]);
    const Vertex& b = m->vertices.at(m->indices[i + 1]);
    const Vertex& c = m->vertices.at(m->indices[i + 2]);
    Vec3 face = Cross(b.position - a.position, c.position - a.position);
    Vec3 normal = a.normal + b.normal + c.normal;
    EXPECT_GT(Dot(face, normal), 0) << "triangle " << i / 3;
  }
  for (const Vertex& v : m->vertices) EXPECT_LE(Distance(v.position, m->boundsCenter), m->boundsRadius + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitives,
    ::testing::Values(Primitive{"Box", [] { return meshes::Box({2, 1, 4}); }, 12},
                      Primitive{"Cylinder", [] { return meshes::Cylinder(0.5f, 2, 8); }, 8 * 4},
                      Primitive{"Plane", [] { return meshes::Plane(10, 20, 4); }, 2},
                      Primitive{"RoadRibbon",
                                [] { return meshes::RoadRibbon({{0, 0, 0}, {0, 0, 50}, {30, 1, 90}}, 8); }, 4}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Primitives, AreSharedPerShapeAndARibbonNeedsTwoPoints) {
  EXPECT_EQ(meshes::Box({1, 2, 3}), meshes::Box({1, 2, 3}));
  EXPECT_NE(meshes::Box({1, 2, 3}), meshes::Box({3, 2, 1}));
  EXPECT_TRUE(meshes::RoadRibbon({{0, 0, 0}}, 8)->indices.empty());
}

}  // namespace
}  // namespace engine::graphics

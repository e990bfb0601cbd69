// Meshes of the driving world that the primitives do not cover, and the
// shared unit meshes every box, post and tree of the world is drawn with
// (one mesh, many scaled objects: the renderer draws them in one call).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/mesh.h"

namespace trip {

struct WorldMeshes {
  engine::graphics::MeshHandle box;       // unit cube
  engine::graphics::MeshHandle cylinder;  // unit cylinder, radius 0.5, height 1
  engine::graphics::MeshHandle cone;      // unit cone, base radius 0.5 at y = -0.5, tip at y = 0.5
  engine::graphics::MeshHandle mountain;  // unit frustum: base 1×1 at y = -0.5, top 0.3×0.3 at y = 0.5
  engine::graphics::MeshHandle snowCap;   // the top fifth of `mountain`, a little proud of it
  engine::graphics::MeshHandle arrow;     // flat arrow in the XZ plane pointing +Z, 1 long, facing up
  engine::graphics::MeshHandle ball;      // faceted ball, diameter 1, centred on the origin
  engine::graphics::MeshHandle board;     // 1 × 1 upright board facing -Z, its picture upright
  static const WorldMeshes& Get();
};

// The line moved sideways by `offset` metres (positive: to the right when
// facing along it), at height `lift`.
std::vector<engine::Vec3> OffsetLine(const std::vector<engine::Vec3>& line, float offset, float lift);

// The line cut into dashes: pieces of `dash` metres every `period` metres.
std::vector<std::vector<engine::Vec3>> Dashes(const std::vector<engine::Vec3>& line, float dash, float period);

// A flat ground facing up, centred on the origin, in square cells of `cell`
// metres (the fog is worked out per vertex, so large faces need many).
engine::graphics::MeshHandle GridPlane(float width, float depth, float cell);

// One mesh of many strips of the same width (markings, dashes).
engine::graphics::MeshHandle StripsMesh(const std::vector<std::vector<engine::Vec3>>& lines, float width);

}  // namespace trip

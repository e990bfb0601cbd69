// Draws a mesh at its object's world transform. Hidden with its object.
#pragma once

#include "engine/core/component.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace engine::graphics {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshHandle m, Material mat) : mesh(std::move(m)), material(mat) {}

  MeshHandle mesh;
  Material material;
};

}  // namespace engine::graphics

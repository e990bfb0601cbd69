// Draws the 3D scene from the main camera: every shown mesh renderer inside
// the view and the draw distance, lit by the directional light and the
// ambient, fogged with distance. Meshes that share a mesh and a picture are
// drawn together in one instanced call.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/picture.h"
#include "engine/graphics/mesh.h"
#include "engine/render/gl_program.h"

namespace engine::render {

class TextureCache;

class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Gathers this frame's draws; returns a hash of what would be drawn.
  uint64_t Build(Engine& engine, int width, int height);
  // Clears to the camera's background (or black without a camera) and draws.
  void Draw(int width, int height);

  int DrawCalls() const { return drawCalls_; }
  int Instances() const { return instances_; }
  int Culled() const { return culled_; }

 private:
  struct Instance {
    float model[16];
    float color[4];
  };
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
    uint64_t version = 0;
    graphics::MeshHandle keep;  // holds the mesh so its address is not reused
    uint64_t lastUsed = 0;
  };
  struct Group {
    const graphics::Mesh* mesh;
    const Picture* picture;
    bool unlit;
    std::vector<Instance> instances;
  };
  GpuMesh& Upload(const graphics::MeshHandle& mesh);

  TextureCache& textures_;
  GlProgram program_;
  unsigned instanceVbo_ = 0;
  std::unordered_map<const graphics::Mesh*, GpuMesh> meshes_;
  std::vector<Group> groups_;
  std::vector<graphics::MeshHandle> frameMeshes_;
  bool hasCamera_ = false;
  float viewProj_[16] = {}, view_[16] = {};
  float background_[4] = {0, 0, 0, 1};
  float lightDir_[3] = {0, -1, 0}, lightColor_[3] = {0, 0, 0}, ambient_[3] = {0.4f, 0.4f, 0.4f};
  float fogColor_[3] = {0, 0, 0}, fogStart_ = 0, fogEnd_ = 0;
  bool fog_ = false;
  uint64_t frame_ = 0;
  int drawCalls_ = 0, instances_ = 0, culled_ = 0;
};

}  // namespace engine::render

// Draws the 3D scene from the main camera, then from each inset camera into
// its own rectangle: every shown mesh renderer inside the view and the draw
// distance, lit by the directional light and the ambient, fogged with
// distance. Meshes that share a mesh and a picture are drawn together in one
// instanced call.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/picture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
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
    graphics::MeshHandle handle;
  };
  // One camera's draws into its rectangle of the window (GL pixels, origin
  // bottom-left).
  struct View {
    int x = 0, y = 0, width = 0, height = 0;
    bool inset = false, fog = false;
    float viewProj[16] = {}, view[16] = {};
    float background[4] = {0, 0, 0, 1};
    std::vector<Group> groups;
  };
  GpuMesh& Upload(const graphics::MeshHandle& mesh);
  uint64_t BuildView(View& out, const graphics::Camera& camera, const graphics::RenderSettings& settings,
                     const std::vector<graphics::MeshRenderer*>& renderers, uint64_t h);
  void DrawView(const View& view);

  TextureCache& textures_;
  GlProgram program_;
  unsigned instanceVbo_ = 0;
  std::unordered_map<const graphics::Mesh*, GpuMesh> meshes_;
  std::vector<View> views_;  // [0] the main camera's, then the insets'
  size_t viewCount_ = 0;
  std::vector<graphics::Camera*> insets_;
  std::vector<GameObject*> roots_;
  std::vector<graphics::DirectionalLight*> lights_;
  std::vector<graphics::MeshRenderer*> renderers_;
  float lightDir_[3] = {0, -1, 0}, lightColor_[3] = {0, 0, 0}, ambient_[3] = {0.4f, 0.4f, 0.4f};
  float fogColor_[3] = {0, 0, 0}, fogStart_ = 0, fogEnd_ = 0;
  uint64_t frame_ = 0;
  int drawCalls_ = 0, instances_ = 0, culled_ = 0;
};

}  // namespace engine::render

// Draws the 3D scene from the main camera, then from each inset camera into
// its own rectangle: every shown mesh renderer inside the view and the draw
// distance, lit by the sun (shadowed through the shadow map on the high
// level), a hemispheric ambient and the nearest spot lights, fogged with
// distance, with the sky dome behind; inside covered spaces (tunnels) their
// own light takes the place of the sun and the sky. Meshes that share a
// mesh, a picture and a way of drawing go out together in one instanced
// call. On the high level the main view is drawn multisampled.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/picture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/covered_space.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/shadow_focus.h"
#include "engine/graphics/spot_light.h"
#include "engine/render/gl_program.h"
#include "engine/render/msaa_target.h"
#include "engine/render/scene_shaders.h"
#include "engine/render/shadow_map.h"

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
  // Draws a small scene whose every corner lands on one point, through the
  // 3D view's own steps (lit and unlit, with and without a picture, the
  // soft discs and pools over the ground, the sky), into the bound
  // framebuffer: a software rasteriser compiles its shaders for the state
  // of each draw in the first draw, and this moves that work to a pause.
  // It clears the framebuffer, which is to be drawn again afterwards.
  void WarmUp(int width, int height);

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
  // What makes draws share one call.
  struct GroupKey {
    const graphics::Mesh* mesh;
    const Picture* picture;
    float tiling;
    int flags;  // 1 unlit, 2 blob shadow, 4 light pool
    bool operator==(const GroupKey&) const = default;
  };
  struct GroupKeyHash {
    size_t operator()(const GroupKey& k) const;
  };
  struct Group {
    GroupKey key;
    std::vector<Instance> instances;
    graphics::MeshHandle handle;
    // This frame: how near its nearest instance comes to the eye, and the
    // widest of its instances that lie flat (cast no shadow).
    float nearest = 0, flatWidest = 0;
    bool upright = false;
  };
  // Groups live on from frame to frame (only their instances are cleared),
  // so a steady scene gathers its draws without allocating.
  struct Groups {
    std::vector<Group> list;
    std::unordered_map<GroupKey, size_t, GroupKeyHash> index;
    // This frame's groups in drawing order (see Order).
    std::vector<uint32_t> order;
    void BeginFrame();
    Group& For(const GroupKey& key, const graphics::MeshHandle& mesh);
    // Upright things nearest first, then what lies flat on the ground,
    // narrowest first: a software rasteriser then shades few pixels that
    // something nearer covers (the ground under the roads, under the
    // buildings and the traffic).
    void Order();
  };
  // One camera's draws into its rectangle of the window (GL pixels, origin
  // bottom-left).
  struct View {
    int x = 0, y = 0, width = 0, height = 0;
    bool inset = false, fog = false, sky = false;
    bool mirrored = false;  // left and right swapped, so the faces' winding turns over
    float viewProj[16] = {}, view[16] = {}, inverseViewProj[16] = {};
    float background[4] = {0, 0, 0, 1};
    Groups groups;
  };
  struct MeshUniforms {
    int viewProj, view, tiling, shadowMatrix, lightDir, lightColor, ambient, groundAmbient, unlit, fog, fogColor,
        fogRange, picture, textured, shadowMap, shadowOffset, spotCount, spotPosition, spotDirection,
        spotColor, spotShape, coverCount, coverPerPixel, coverCentre, coverHalf, coverAxis, coverLight;
  };
  // The nearest covered spaces, as the shaders take them.
  struct Covers {
    int count = 0;
    float centre[shaders::kMaxCovers][4] = {}, half[shaders::kMaxCovers][3] = {}, axis[shaders::kMaxCovers][4] = {},
          light[shaders::kMaxCovers][3] = {};
  };
  struct Spot {
    float position[3], direction[3], color[3], shape[3];
  };
  GpuMesh& Upload(const graphics::MeshHandle& mesh);
  uint64_t BuildView(View& out, const graphics::Camera& camera, const graphics::RenderSettings& settings, uint64_t h);
  void BuildShadowCasters(const graphics::Camera& camera);
  void GatherSpots(Vec3 eye);
  void GatherCovers(Vec3 eye);
  void SetCovers(const MeshUniforms& u) const;
  void DrawShadowMap();
  void DrawView(const View& view);
  // The window-sized view, multisampled into a target of its own when asked.
  void DrawFullView(const View& view, bool multisample, int target, int width, int height);
  // The groups of one kind (0 lit meshes, 2 blob shadows, 4 light pools).
  void DrawGroups(const Groups& groups, int kind, const MeshUniforms& u);
  // The flat planes of one kind laid over the ground, blended into what is
  // drawn (blob shadows, light pools).
  void DrawOverGround(const View& v, const GlProgram& program, const MeshUniforms& u, int kind, unsigned blendSource,
                      unsigned blendDestination);
  // One group's instances in one call, with the program already set up.
  void DrawInstances(const Group& group);
  void DrawSky(const View& view);

  TextureCache& textures_;
  // Index: 1 with the shadow map, + 2 with spot lights.
  GlProgram programs_[4];
  MeshUniforms uniforms_[4] = {}, blobUniforms_ = {}, poolUniforms_ = {};
  GlProgram blobProgram_, poolProgram_, depthProgram_, skyProgram_;
  unsigned instanceVbo_ = 0, skyVao_ = 0, samplers_[2] = {};  // low, high
  std::unique_ptr<ShadowMap> shadowMap_;
  MsaaTarget msaa_;
  std::unordered_map<const graphics::Mesh*, GpuMesh> meshes_;
  std::vector<View> views_;  // [0] the main camera's, then the insets'
  size_t viewCount_ = 0;
  Groups shadowCasters_;
  bool shadows_ = false, multisample_ = false;
  std::vector<graphics::Camera*> insets_;
  std::vector<GameObject*> roots_;
  std::vector<graphics::DirectionalLight*> lights_;
  std::vector<graphics::MeshRenderer*> renderers_;
  std::vector<graphics::SpotLight*> spotLights_;
  std::vector<graphics::ShadowFocus*> focuses_;
  std::vector<graphics::CoveredSpace*> coveredSpaces_;
  Covers covers_;
  Spot spots_[shaders::kMaxSpots] = {};
  int spotCount_ = 0;
  float lightDir_[3] = {0, -1, 0}, lightColor_[3] = {0, 0, 0}, ambient_[3] = {0.4f, 0.4f, 0.4f};
  float groundAmbient_[3] = {0.3f, 0.3f, 0.3f}, skyTop_[3] = {0.3f, 0.5f, 0.8f};
  float fogColor_[3] = {0, 0, 0}, fogStart_ = 0, fogEnd_ = 0;
  float shadowMatrix_[16] = {};
  uint64_t frame_ = 0;
  int drawCalls_ = 0, instances_ = 0, culled_ = 0;
};

}  // namespace engine::render

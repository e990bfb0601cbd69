/*
 * Turns the scenes' cameras, lights and meshes into instanced OpenGL draws, in two phases. Build
 * collects the components, culls and groups the meshes for each view, and returns a hash of what
 * it gathered, so that the caller can skip a frame that would look the same. Draw then works from
 * the views, lights and shadow casters the last Build left behind, so Build has to run first and
 * with the same size. Groups and uploaded meshes live on between frames to spare allocations and
 * uploads, and are dropped once they go unused. WarmUp sends a made-up view down the same drawing
 * path ahead of time.
 */
#include "engine/render/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/map_layer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/render/texture_cache.h"

namespace engine::render {
namespace {

// The sun's shadow map: 1,536 texels across a square 1.6 times the focus's
// radius wide (112 m round the truck), about 7 cm a texel.
constexpr int kShadowMapSize = 1536;
constexpr float kShadowReach = 0.8f;
constexpr int kSamples = 4;
// Flat meshes wider than this (metres) are tested against covered spaces per
// pixel: their corners lie too far apart.
constexpr float kCoverPerPixelWidth = 10;
// Covered spaces further than this from the eye shade nothing seen.
constexpr float kCoverReach = 600;

// Chains: the result of one call is the start value of the next, so the order of the calls is part
// of the hash. It reads raw bytes, so whatever goes in must have no unset padding, or equal frames
// would hash differently.
uint64_t Fnv(const void* data, size_t bytes, uint64_t h) {
  // Eight bytes at a time: the whole frame is hashed every frame.
  auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x100000001b3ull;
    // Multiplication carries changes only towards the higher bits; the shift brings them back
    // down.
    h ^= h >> 29;
  }
  for (; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// A plane as a*x + b*y + c*z + d = 0. Distance is positive on the side the normal points to, and
// is in metres only while (a, b, c) has length one.
struct Plane {
  float a, b, c, d;
  float Distance(Vec3 p) const { return a * p.x + b * p.y + c * p.z + d; }
};

// The six planes of a view-projection matrix, normalised, pointing inwards.
std::array<Plane, 6> FrustumPlanes(const Mat4& m) {
  std::array<Plane, 6> planes{};
  auto row = [&](int r) { return std::array<float, 4>{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
  auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const std::array<float, 4>* rows[3] = {&r0, &r1, &r2};
  for (int i = 0; i < 3; ++i) {
    for (int s = 0; s < 2; ++s) {
      float sign = s == 0 ? 1.0f : -1.0f;
      const auto& r = *rows[i];
      // A point is inside the clip volume while -w <= x <= w, and likewise for y and z. Written as
      // w + x >= 0 and w - x >= 0, each test is the matrix's last row plus or minus one of the
      // others, which gives the plane directly.
      Plane p{r3[0] + sign * r[0], r3[1] + sign * r[1], r3[2] + sign * r[2], r3[3] + sign * r[3]};
      float len = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
      // BuildView compares these distances with radii in metres, so the normal needs length one; a
      // degenerate matrix with a zero normal is left as it is rather than divided by zero.
      if (len > 0) p = {p.a / len, p.b / len, p.c / len, p.d / len};
      planes[size_t(i * 2 + s)] = p;
    }
  }
  return planes;
}

// The factor k carries a light's intensity, so colours reach the shaders already scaled and may
// exceed one.
void Store(float out[3], Color c, float k = 1) {
  out[0] = c.r * k;
  out[1] = c.g * k;
  out[2] = c.b * k;
}


void Copy(float out[16], const Mat4& m) { std::memcpy(out, m.m.data(), sizeof(float) * 16); }

}  // namespace

size_t SceneRenderer::GroupKeyHash::operator()(const GroupKey& k) const {
  size_t h = std::hash<const void*>()(k.mesh);
  h = h * 31 + std::hash<const void*>()(k.picture);
  h = h * 31 + std::hash<float>()(k.tiling);
  return h * 31 + size_t(k.flags);
}

// Empties the groups but keeps them and their instance buffers, so a steady scene fills the same
// memory each frame. Must run before the first For of a frame.
void SceneRenderer::Groups::BeginFrame() {
  size_t used = 0;
  for (Group& g : list) {
    // A group nobody drew last frame lets go of its mesh.
    if (g.instances.empty()) g.handle.reset();
    else ++used;
    g.instances.clear();
    g.nearest = std::numeric_limits<float>::max();
    g.flatWidest = 0;
    g.upright = false;
  }
  order.clear();
  // Many groups gone for good (another scene): start the list again.
  if (list.size() > 256 && used * 4 < list.size()) {
    // List and index are cleared together because the index holds positions in the list. With 300
    // groups, 70 in use start it again (280 < 300) while 80 do not (320).
    list.clear();
    index.clear();
  }
}

SceneRenderer::Group& SceneRenderer::Groups::For(const GroupKey& key, const graphics::MeshHandle& mesh) {
  // Looked up before inserting: emplace would make a node every call.
  auto it = index.find(key);
  if (it == index.end()) {
    // The size before the push is the position the new group is about to take.
    it = index.emplace(key, list.size()).first;
    list.push_back({key, {}, nullptr});
  }
  Group& g = list[it->second];
  // Filled for a new group, and again for one whose mesh BeginFrame let go of.
  if (!g.handle) g.handle = mesh;
  return g;
}

// Sorts positions, not the groups themselves, so the index stays valid. Upright groups go nearest
// first, which lets the depth test reject hidden pixels early. Flat ones go narrowest first: under
// GL_LESS the mesh drawn first keeps a pixel when depths are equal, so a narrow strip wins over
// wide ground at the same height.
void SceneRenderer::Groups::Order() {
  order.clear();
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i].instances.empty()) order.push_back(uint32_t(i));
  std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) {
    const Group &x = list[a], &y = list[b];
    if (x.upright != y.upright) return x.upright;
    if (x.upright) return x.nearest < y.nearest;
    return x.flatWidest < y.flatWidest;
  });
}

SceneRenderer::SceneRenderer(TextureCache& textures) : textures_(textures) {
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of the variant's number stands for shadows and bit 1 for spot lights, so variant 3 has
    // both. DrawView works out the same number to choose a program.
    bool shadows = (i & 1) != 0, spots = (i & 2) != 0;
    programs_[i] = GlProgram(shaders::MeshVertex(shadows).c_str(), shaders::MeshFragment(shadows, spots).c_str(),
                             std::string("scene") + (shadows ? ", shadowed" : "") + (spots ? ", spot lights" : ""));
    const GlProgram& p = programs_[i];
    // Filled by position: these names must follow the order of the fields in MeshUniforms.
    uniforms_[i] = {p.Uniform("uViewProj"),      p.Uniform("uView"),          p.Uniform("uTiling"),
                    p.Uniform("uShadowMatrix"),  p.Uniform("uLightDir"),      p.Uniform("uLightColor"),
                    p.Uniform("uAmbient"),       p.Uniform("uGroundAmbient"), p.Uniform("uUnlit"),
                    p.Uniform("uFog"),           p.Uniform("uFogColor"),      p.Uniform("uFogRange"),
                    p.Uniform("uPicture"),       p.Uniform("uTextured"),      p.Uniform("uShadowMap"),
                    p.Uniform("uShadowOffset"),  p.Uniform("uSpotCount"),     p.Uniform("uSpotPosition"),
                    p.Uniform("uSpotDirection"), p.Uniform("uSpotColor"),     p.Uniform("uSpotShape"),
                    p.Uniform("uCoverCount"),    p.Uniform("uCoverPerPixel"), p.Uniform("uCoverCentre"),   p.Uniform("uCoverHalf"),
                    p.Uniform("uCoverAxis"),     p.Uniform("uCoverLight")};
  }
  blobProgram_ = GlProgram(shaders::MeshVertex(false).c_str(), shaders::kBlobFragment, "blob shadow");
  // Only its own uniforms: the others are -1, which OpenGL ignores.
  blobUniforms_ = {};
  // Writes the struct as a run of ints, so MeshUniforms may hold nothing but int locations.
  std::fill_n(reinterpret_cast<int*>(&blobUniforms_), sizeof(MeshUniforms) / sizeof(int), -1);
  blobUniforms_.viewProj = blobProgram_.Uniform("uViewProj");
  blobUniforms_.view = blobProgram_.Uniform("uView");
  blobUniforms_.tiling = blobProgram_.Uniform("uTiling");
  poolProgram_ = GlProgram(shaders::MeshVertex(false).c_str(), shaders::kPoolFragment, "light pool");
  // Takes over the -1 entries; the three real locations are then looked up again, since a location
  // belongs to one program.
  poolUniforms_ = blobUniforms_;
  poolUniforms_.viewProj = poolProgram_.Uniform("uViewProj");
  poolUniforms_.view = poolProgram_.Uniform("uView");
  poolUniforms_.tiling = poolProgram_.Uniform("uTiling");
  depthProgram_ = GlProgram(shaders::kDepthVertex, shaders::kDepthFragment, "shadow depth");
  skyProgram_ = GlProgram(shaders::kSkyVertex, shaders::kSkyFragment, "sky");
  // Has to exist before the first Upload, which records this buffer in every mesh's vertex array.
  glGenBuffers(1, &instanceVbo_);
  // Stays without attributes: a core context refuses to draw with no vertex array bound, even when
  // the vertex shader reads no buffer.
  glGenVertexArrays(1, &skyVao_);
  // Surfaces read one mipmap level (not a blend of two): bilinear on the
  // high level, the nearest texel on the low one, where software
  // rasterisers spend most of a frame fetching texels. Close up both blend.
  glGenSamplers(2, samplers_);
  for (int i = 0; i < 2; ++i) {
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, i == 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
}

// Deletes OpenGL objects by name, so the context that made them must still be current.
SceneRenderer::~SceneRenderer() {
  for (auto& [m, g] : meshes_) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
  }
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteSamplers(2, samplers_);
}

// Returns the GPU copy of a mesh, uploading it on first use and again whenever its version
// changes. Whoever edits a mesh's data must therefore change its version, or the old copy goes on
// being drawn. Leaves no vertex array bound after an upload.
SceneRenderer::GpuMesh& SceneRenderer::Upload(const graphics::MeshHandle& mesh) {
  GpuMesh& g = meshes_[mesh.get()];
  // Set before the early return, so that a mesh drawn without a new upload also counts as used
  // when Draw drops old ones.
  g.lastUsed = frame_;
  if (g.vao && g.version == mesh->version) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  // The table is keyed by the mesh's address; holding the mesh keeps that address from going to
  // another one while the entry exists.
  g.keep = mesh;
  g.version = mesh->version;
  g.indexCount = int(mesh->indices.size());
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(graphics::Vertex)), mesh->vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(graphics::Vertex),
                        reinterpret_cast<const void*>(offsetof(graphics::Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(graphics::Vertex),
                        reinterpret_cast<const void*>(offsetof(graphics::Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(graphics::Vertex),
                        reinterpret_cast<const void*>(offsetof(graphics::Vertex, uv)));
  // The element buffer's binding is part of the vertex array, so this has to happen while g.vao is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(),
               GL_STATIC_DRAW);
  // Per-instance model matrix and colour come from the shared instance buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Locations 3 to 6 take the four columns of the model matrix and 7 the colour, each of 16 bytes:
  // the colour starts at 4 * 16 = 64. Instance must keep this layout, matrix first and colour
  // straight after.
  for (int i = 0; i < 5; ++i) {
    GLuint loc = GLuint(3 + i);
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(size_t(i) * 16));
    // Steps once per instance instead of once per vertex.
    glVertexAttribDivisor(loc, 1);
  }
  glBindVertexArray(0);
  return g;
}

// Gathers the frame for Draw and hashes it. Whatever is added here that changes the picture has to
// enter the hash too, or the renderer will take the new frame for the old one and not draw it.
uint64_t SceneRenderer::Build(Engine& engine, int width, int height) {
  ++frame_;
  instances_ = culled_ = 0;
  viewCount_ = 0;
  uint64_t h = 1469598103934665603ull;
  graphics::Camera* camera = graphics::FindMainCamera();
  graphics::FindInsetCameras(insets_);
  // With no camera the hash is a constant and no view is left, so Draw only clears to black.
  if (!camera && insets_.empty()) return h;
  // One camera stands for the whole frame: its scene supplies the settings and its position ranks
  // the spot lights and covered spaces, for the insets as well.
  graphics::Camera* first = camera ? camera : insets_.front();
  Scene* scene = first->GetScene();
  static const graphics::RenderSettings defaults;
  const graphics::RenderSettings* settings = scene ? scene->FindService<graphics::RenderSettings>() : nullptr;
  if (!settings) settings = &defaults;

  bool high = graphics::CurrentGraphicsQuality() == graphics::GraphicsQuality::High;
  // Shadows need the high level and a full-screen camera, and further down also a sun. The focuses
  // are collected only when the first two hold.
  shadows_ = high && camera;
  multisample_ = high;
  Store(ambient_, settings->ambient);
  Store(groundAmbient_, settings->groundAmbient.value_or(settings->ambient));
  Store(skyTop_, settings->skyTop);
  Store(fogColor_, settings->fogColor);
  fogStart_ = settings->fogStart;
  fogEnd_ = settings->fogEnd;
  // Stays black unless an enabled light is found below.
  Store(lightColor_, Color::Black());

  roots_.clear();
  lights_.clear();
  renderers_.clear();
  spotLights_.clear();
  focuses_.clear();
  coveredSpaces_.clear();
  engine.Scenes().Roots(roots_);
  for (GameObject* r : roots_) {
    r->GetComponentsInChildren(lights_);
    r->GetComponentsInChildren(coveredSpaces_);
    r->GetComponentsInChildren(renderers_);
    r->GetComponentsInChildren(spotLights_);
    if (shadows_) r->GetComponentsInChildren(focuses_);
  }
  bool sun = false;
  for (auto* l : lights_) {
    if (!l->IsActiveAndEnabled()) continue;
    Vec3 d = l->Object().Forward().Normalized();
    lightDir_[0] = d.x;
    lightDir_[1] = d.y;
    lightDir_[2] = d.z;
    Store(lightColor_, l->color, l->intensity);
    sun = true;
    break;  // one sun
  }
  if (!sun) shadows_ = false;
  GatherSpots(first->Object().Position());
  GatherCovers(first->Object().Position());
  int flags[2] = {shadows_ ? 1 : 0, multisample_ ? 1 : 0};
  h = Fnv(flags, sizeof flags, h);
  h = Fnv(lightDir_, sizeof lightDir_, h);
  h = Fnv(lightColor_, sizeof lightColor_, h);
  h = Fnv(ambient_, sizeof ambient_, h);
  h = Fnv(groundAmbient_, sizeof groundAmbient_, h);
  h = Fnv(skyTop_, sizeof skyTop_, h);
  h = Fnv(fogColor_, sizeof fogColor_, h);
  float fogParams[2] = {fogStart_, fogEnd_};
  h = Fnv(fogParams, sizeof fogParams, h);
  // Only the slots in use are hashed, since those past the count may hold lights of earlier
  // frames. The covers can go in whole because GatherCovers zeroes them first.
  h = Fnv(spots_, sizeof(Spot) * size_t(spotCount_), h);
  h = Fnv(&covers_, sizeof covers_, h);

  // Hands out the views of earlier frames again, with their groups and buffers; viewCount_, not
  // the size of views_, says how many belong to this frame.
  auto next = [this]() -> View& {
    if (views_.size() <= viewCount_) views_.emplace_back();
    return views_[viewCount_++];
  };
  // The full-screen view comes first: Draw looks at views_[0] to learn whether there is one.
  if (camera) {
    View& v = next();
    v.x = v.y = 0;
    v.width = width;
    v.height = height;
    v.inset = false;
    h = BuildView(v, *camera, *settings, h);
    if (shadows_) {
      BuildShadowCasters(*camera);
      h = Fnv(shadowMatrix_, sizeof shadowMatrix_, h);
    }
  }
  for (graphics::Camera* c : insets_) {
    View& v = next();
    // Fractions of the window, cut to its edges. With y = 0.1 and height = 0.25 in a window 720
    // high, y0 is 0.1 and y1 is 0.35, which gives a lower edge at row 468 and a height of 648 -
    // 468 = 180.
    float x0 = std::clamp(c->viewportX, 0.0f, 1.0f), y0 = std::clamp(c->viewportY, 0.0f, 1.0f);
    float x1 = std::clamp(c->viewportX + c->viewportWidth, 0.0f, 1.0f);
    float y1 = std::clamp(c->viewportY + c->viewportHeight, 0.0f, 1.0f);
    v.x = int(std::lround(x0 * float(width)));
    // Both edges are rounded and then subtracted, so insets that share an edge meet without a gap
    // or an overlap.
    v.width = int(std::lround(x1 * float(width))) - v.x;
    // GL counts rows from the bottom.
    v.y = int(std::lround((1 - y1) * float(height)));
    v.height = int(std::lround((1 - y0) * float(height))) - v.y;
    v.inset = true;
    if (v.width <= 0 || v.height <= 0) {
      // Gives the slot back; the next inset, or the next frame, takes it.
      --viewCount_;
      continue;
    }
    h = BuildView(v, *c, *settings, h);
  }
  return h;
}

// Keeps a short list sorted by distance while walking the lights: with 10, 30 and 50 held, a light
// at 20 goes to place 1 and the others move up. Once the list is full, the farthest falls off its
// end.
void SceneRenderer::GatherSpots(Vec3 eye) {
  // The nearest few shown spot lights, nearest first.
  spotCount_ = 0;
  float distances[shaders::kMaxSpots] = {};
  for (auto* s : spotLights_) {
    if (!s->IsActiveAndEnabled() || s->intensity <= 0 || s->range <= 0) continue;
    Vec3 p = s->Object().Position();
    float d = Distance(p, eye);
    // A light may stand up to 150 m further from the eye than it shines before it is left out.
    if (d > s->range + 150) continue;
    int at = spotCount_;
    while (at > 0 && distances[at - 1] > d) --at;
    // The list is full and each light in it is at least as near.
    if (at >= shaders::kMaxSpots) continue;
    int last = std::min(spotCount_, shaders::kMaxSpots - 1);
    for (int i = last; i > at; --i) {
      spots_[i] = spots_[i - 1];
      distances[i] = distances[i - 1];
    }
    Vec3 f = s->Object().Forward().Normalized();
    // Limits are kept as cosines, which grow as the angle shrinks. A cone of 30 degrees with 10
    // soft gives outer 0.866 and inner 0.940; a soft part wider than the cone stops at the axis,
    // cosine 1.
    float outer = std::cos(s->coneDeg * 3.14159265f / 180);
    float inner = std::cos(std::max(0.0f, s->coneDeg - s->softDeg) * 3.14159265f / 180);
    Spot& spot = spots_[at];
    spot = {{p.x, p.y, p.z}, {f.x, f.y, f.z}, {}, {s->range, outer, inner}};
    Store(spot.color, s->color, s->intensity);
    distances[at] = d;
    spotCount_ = std::min(spotCount_ + 1, shaders::kMaxSpots);
  }
}

void SceneRenderer::GatherCovers(Vec3 eye) {
  // The nearest few shown covered spaces, by how far the eye is from their box.
  const graphics::CoveredSpace* nearest[shaders::kMaxCovers] = {};
  float distances[shaders::kMaxCovers] = {};
  int count = 0;
  for (const auto* c : coveredSpaces_) {
    if (!c->IsActiveAndEnabled()) continue;
    // Measured to the sphere around the box, and zero inside it. A space of 12 by 4 by 6 has a
    // diagonal of 14, so from 20 m off its centre it counts as 13 m away.
    float d = std::max(0.0f, Distance(c->Object().Position(), eye) - c->size.Length() * 0.5f);
    if (d > kCoverReach) continue;
    int at = count;
    while (at > 0 && distances[at - 1] > d) --at;
    if (at >= shaders::kMaxCovers) continue;
    for (int i = std::min(count, shaders::kMaxCovers - 1); i > at; --i) {
      nearest[i] = nearest[i - 1];
      distances[i] = distances[i - 1];
    }
    nearest[at] = c;
    distances[at] = d;
    count = std::min(count + 1, shaders::kMaxCovers);
  }
  // Zeroes the unused slots as well, because Build hashes the whole struct.
  covers_ = {};
  covers_.count = count;
  for (int i = 0; i < count; ++i) {
    const graphics::CoveredSpace& c = *nearest[i];
    Vec3 p = c.Object().Position(), f = c.Object().Forward();
    // Only the heading counts, as the axis is passed on as x and z alone. A space facing straight
    // up or down has no heading and gets the default one.
    f.y = 0;
    f = f.Length() > 1e-4f ? f.Normalized() : Vec3::Forward();
    float* centre = covers_.centre[i];
    centre[0] = p.x, centre[1] = p.y, centre[2] = p.z, centre[3] = c.fade;
    float* half = covers_.half[i];
    half[0] = c.size.x * 0.5f, half[1] = c.size.y * 0.5f, half[2] = c.size.z * 0.5f;
    float* axis = covers_.axis[i];
    axis[0] = f.x, axis[1] = f.z, axis[2] = c.openAtStart ? 1.0f : 0.0f, axis[3] = c.openAtEnd ? 1.0f : 0.0f;
    Store(covers_.light[i], c.light);
  }
}

void SceneRenderer::SetCovers(const MeshUniforms& u) const {
  glUniform1i(u.coverCount, covers_.count);
  // The arrays are not sent at count zero, so the shader must go by the count before reading them.
  if (covers_.count == 0) return;
  glUniform4fv(u.coverCentre, covers_.count, &covers_.centre[0][0]);
  glUniform3fv(u.coverHalf, covers_.count, &covers_.half[0][0]);
  glUniform4fv(u.coverAxis, covers_.count, &covers_.axis[0][0]);
  glUniform3fv(u.coverLight, covers_.count, &covers_.light[0][0]);
}

// Fills one view: matrices, background, and the visible meshes in sorted groups. The caller sets
// the rectangle and the inset flag beforehand, since the aspect and several choices depend on
// them. Returns h carried on with all of it.
uint64_t SceneRenderer::BuildView(View& out, const graphics::Camera& camera, const graphics::RenderSettings& settings,
                                  uint64_t h) {
  out.groups.BeginFrame();
  float aspect = out.height > 0 ? float(out.width) / float(out.height) : 1;
  Mat4 view = camera.ViewMatrix();
  Mat4 viewProj = camera.ProjectionMatrix(aspect) * view;
  Copy(out.viewProj, viewProj);
  Copy(out.view, view);
  Copy(out.inverseViewProj, viewProj.Inverse());
  out.fog = settings.fog && camera.fog;
  out.sky = settings.sky && !out.inset;
  out.mirrored = camera.mirrored;
  // Under fog the view clears to the fog's colour, so distant meshes fade into what lies behind
  // them; DrawSky takes the same colour for its horizon.
  Color bg = out.fog ? settings.fogColor : camera.background;
  out.background[0] = bg.r;
  out.background[1] = bg.g;
  out.background[2] = bg.b;

  auto planes = FrustumPlanes(viewProj);
  Vec3 eye = camera.Object().Position();
  float maxDistance = std::min(settings.drawDistance, camera.farClip);
  for (auto* mr : renderers_) {
    if (!mr->IsActiveAndEnabled() || !mr->mesh || mr->mesh->indices.empty()) continue;
    if (!graphics::DrawnBy(*mr, camera)) continue;
    const graphics::Material& mat = mr->material;
    // With the sun's shadows on, the soft discs under vehicles are not needed.
    if (mat.blobShadow && (shadows_ || out.inset)) continue;
    // DrawView lays no lamplight over an inset, so collecting it would be wasted.
    if (mat.lightPool && out.inset) continue;
    Mat4 model = mr->Object().LocalToWorld();
    Vec3 s = mr->Object().LossyScale();
    Vec3 centre = model.TransformPoint(mr->mesh->boundsCenter);
    // The largest scale on any axis keeps the sphere around the mesh: a radius of 2 scaled by (1,
    // -3, 2) becomes 6. The absolute value is for mirrored objects.
    float radius = mr->mesh->boundsRadius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    float nearest = Distance(centre, eye) - radius;
    bool visible = nearest <= maxDistance;
    // Dropped only when the whole sphere lies behind one plane. Near a corner a sphere just
    // outside may pass, which costs a draw but never loses a visible mesh.
    for (const Plane& p : planes)
      if (visible && p.Distance(centre) < -radius) visible = false;
    if (!visible) {
      // Counted per view, so a mesh outside two views adds two.
      ++culled_;
      continue;
    }
    // With picture and tiling left out of the key, discs that share a mesh fall into one group and
    // one draw.
    bool plain = mat.blobShadow || mat.lightPool;  // flat planes whose picture is ignored
    // Flag 1 is unlit, 2 a blob shadow, 4 a light pool. DrawGroups picks its pass by the last two.
    GroupKey key{mr->mesh.get(), plain ? nullptr : mat.picture, plain ? 0 : mat.tiling,
                 (mat.unlit ? 1 : 0) | (mat.blobShadow ? 2 : mat.lightPool ? 4 : 0)};
    Instance inst;
    std::memcpy(inst.model, model.m.data(), sizeof inst.model);
    Color c = mat.color;
    inst.color[0] = c.r;
    inst.color[1] = c.g;
    inst.color[2] = c.b;
    inst.color[3] = c.a;
    Group& g = out.groups.For(key, mr->mesh);
    g.instances.push_back(inst);
    g.nearest = std::min(g.nearest, nearest);
    // One shadow caster makes the whole group upright, for the sorting as well as the
    // multisampling in DrawGroups.
    if (mat.castsShadow) g.upright = true;
    else g.flatWidest = std::max(g.flatWidest, radius);
    ++instances_;
  }
  out.groups.Order();
  // Widened to ints so that no padding gets into the hash.
  int rect[7] = {out.x, out.y, out.width, out.height, out.fog ? 1 : 0, out.sky ? 1 : 0, out.mirrored ? 1 : 0};
  h = Fnv(rect, sizeof rect, h);
  h = Fnv(out.viewProj, sizeof out.viewProj, h);
  h = Fnv(out.background, sizeof out.background, h);
  for (const Group& g : out.groups.list) {
    if (g.instances.empty()) continue;
    h = Fnv(&g.key, sizeof g.key, h);
    // The shift keeps equal versions from cancelling out: with 3 and 3 this gives 3 ^ 6 = 5, where
    // a plain xor would give 0 for every equal pair.
    uint64_t version = g.key.mesh->version ^ (g.key.picture ? g.key.picture->version << 1 : 0);
    h = Fnv(&version, sizeof version, h);
    h = Fnv(g.instances.data(), g.instances.size() * sizeof(Instance), h);
  }
  return h;
}

// Places the sun's square for the main camera and collects what may cast into it. Relies on
// lightDir_ and renderers_ from the same Build, and runs only when shadows are on.
void SceneRenderer::BuildShadowCasters(const graphics::Camera& camera) {
  shadowCasters_.BeginFrame();
  Vec3 focus;
  float radius = 70;
  graphics::ShadowFocus* found = nullptr;
  for (auto* f : focuses_)
    if (f->IsActiveAndEnabled()) {
      found = f;
      break;
    }
  Vec3 ahead = camera.Object().Forward();
  ahead.y = 0;
  // A camera looking straight down has no heading on the ground; normalising a near-zero vector
  // would give a useless direction.
  ahead = ahead.Length() > 1e-4f ? ahead.Normalized() : Vec3::Forward();
  if (found) {
    // Most of the square lies where the camera looks: the half behind the
    // truck would be shadows nobody sees.
    radius = found->radius * kShadowReach;
    // A focus radius of 70 gives 56, and the centre moves 25.2 m ahead of the focus.
    focus = found->Object().Position() + ahead * (radius * 0.45f);
  } else {
    focus = camera.Object().Position() + ahead * (radius * 0.6f);
  }
  // Made with the first frame that has shadows, so the low level never pays for the texture.
  if (!shadowMap_) shadowMap_ = std::make_unique<ShadowMap>(kShadowMapSize);
  Vec3 dir{lightDir_[0], lightDir_[1], lightDir_[2]};
  shadowMap_->Fit(focus, radius, dir);
  Copy(shadowMatrix_, shadowMap_->TextureMatrix());
  Vec3 centre = shadowMap_->Centre();
  // Just over the square root of two: the distance from a square's centre to its corners. At a
  // radius of 56 it is 79.5 m.
  float reach = radius * 1.42f;
  for (auto* mr : renderers_) {
    const graphics::Material& mat = mr->material;
    // The view's planes are not asked here, because a mesh outside the picture can still throw its
    // shadow into it.
    if (!mat.castsShadow || mat.unlit || mat.blobShadow || mat.lightPool || !mr->IsActiveAndEnabled() || !mr->mesh ||
        mr->mesh->indices.empty())
      continue;
    Mat4 model = mr->Object().LocalToWorld();
    Vec3 s = mr->Object().LossyScale();
    Vec3 c = model.TransformPoint(mr->mesh->boundsCenter);
    float r = mr->mesh->boundsRadius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    // Inside the sun's box: beside the square, and not further along the
    // sun's rays than the map's depth.
    Vec3 d = c - centre;
    // Splits the offset into a part along the sun's rays and a part across them; each has its own
    // limit.
    float along = Dot(d, dir);
    Vec3 across = d - dir * along;
    if (across.Length() - r > reach || std::abs(along) - r > radius * 4) continue;
    Instance inst;
    std::memcpy(inst.model, model.m.data(), sizeof inst.model);
    inst.color[0] = inst.color[1] = inst.color[2] = inst.color[3] = 1;
    // Keyed by mesh alone: materials make no difference to depth, so all casters of one mesh share
    // a draw.
    shadowCasters_.For(GroupKey{mr->mesh.get(), nullptr, 0, 0}, mr->mesh).instances.push_back(inst);
  }
}

// Draws the casters' depth from the sun. It leaves the shadow map's framebuffer and viewport
// behind, so Draw binds its target again and DrawView sets its own viewport.
void SceneRenderer::DrawShadowMap() {
  shadowMap_->BeginDraw();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);  // thin boards and signs cast from both sides
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, so that a lit surface does not shadow itself
  // through rounding.
  glPolygonOffset(2.0f, 4.0f);
  glUseProgram(depthProgram_.Id());
  float viewProj[16];
  Copy(viewProj, shadowMap_->ViewProj());
  glUniformMatrix4fv(depthProgram_.Uniform("uViewProj"), 1, GL_FALSE, viewProj);
  // Goes through the list itself, as Order is not called for the casters and their order stays
  // empty.
  for (const Group& g : shadowCasters_.list) {
    if (g.instances.empty()) continue;
    DrawInstances(g);
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_TEST);
}

// Draws the groups of one pass: kind 0 for ordinary meshes, 2 for blob shadows, 4 for light pools.
// The caller must have the matching program in use, with u holding its locations and texture unit
// 0 active.
void SceneRenderer::DrawGroups(const Groups& groups, int kind, const MeshUniforms& u) {
  bool multisampled = true;
  glEnable(GL_MULTISAMPLE);
  for (uint32_t i : groups.order) {
    const Group& g = groups.list[i];
    // Masks out the unlit bit, so lit and unlit meshes both belong to kind 0.
    if ((g.key.flags & 6) != kind) continue;
    // Into a multisampled view the ground layer (what lies flat and casts
    // no shadow: land, yards, roads) is rasterised once per pixel; it comes
    // after the upright things, so their edges against it keep all their
    // samples, and a software rasteriser spends its multisampling on them.
    if (g.upright != multisampled) {
      multisampled = g.upright;
      if (multisampled) glEnable(GL_MULTISAMPLE);
      else glDisable(GL_MULTISAMPLE);
    }
    unsigned texture = textures_.Get(g.key.picture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(u.textured, texture != textures_.White() ? 1 : 0);
    glUniform1i(u.unlit, (g.key.flags & 1) ? 1 : 0);
    glUniform1f(u.tiling, g.key.tiling);
    glUniform1i(u.coverPerPixel, !g.upright && g.flatWidest > kCoverPerPixelWidth ? 1 : 0);
    DrawInstances(g);
  }
  glEnable(GL_MULTISAMPLE);
}

void SceneRenderer::DrawInstances(const Group& g) {
  // Comes before the vertex array is bound below, because an upload ends with none bound.
  GpuMesh& gpu = Upload(g.handle);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Replaces the whole buffer for each draw, so the driver can hand out fresh storage instead of
  // waiting for the previous draw to finish reading.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.instances.size() * sizeof(Instance)), g.instances.data(), GL_STREAM_DRAW);
  glBindVertexArray(gpu.vao);
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(g.instances.size()));
  ++drawCalls_;
}

void SceneRenderer::DrawSky(const View& v) {
  // After the opaque meshes, at the far plane: only the pixels nothing
  // covers are shaded.
  glEnable(GL_DEPTH_TEST);
  // The far plane has the depth the buffer was cleared to, which GL_LESS would reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  // Once per pixel: the sky has no edges of its own, and the samples
  // nearer things cover keep theirs.
  glDisable(GL_MULTISAMPLE);
  glUseProgram(skyProgram_.Id());
  glUniformMatrix4fv(skyProgram_.Uniform("uInverseViewProj"), 1, GL_FALSE, v.inverseViewProj);
  glUniform3fv(skyProgram_.Uniform("uTop"), 1, skyTop_);
  glUniform3f(skyProgram_.Uniform("uHorizon"), v.background[0], v.background[1], v.background[2]);
  // lightDir_ is the way the light travels; the shader gets the way towards the sun.
  glUniform3f(skyProgram_.Uniform("uSunDir"), -lightDir_[0], -lightDir_[1], -lightDir_[2]);
  glUniform3fv(skyProgram_.Uniform("uSunColor"), 1, lightColor_);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_MULTISAMPLE);
  ++drawCalls_;
}

// Lays flat pictures over ground already drawn. They are tested against the depth buffer but do
// not write to it, so overlapping discs or pools do not hide each other.
void SceneRenderer::DrawOverGround(const View& v, const GlProgram& program, const MeshUniforms& u, int kind,
                                   unsigned blendSource, unsigned blendDestination) {
  glUseProgram(program.Id());
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, v.viewProj);
  glUniformMatrix4fv(u.view, 1, GL_FALSE, v.view);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // GL_ZERO with GL_SRC_COLOR multiplies: 0.5 over ground of 0.6 leaves 0.3, and white changes
  // nothing. GL_ONE with GL_ONE adds, and there black changes nothing.
  glBlendFunc(GLenum(blendSource), GLenum(blendDestination));
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the planes towards the eye, so they win over the ground they lie on.
  glPolygonOffset(-2.0f, -4.0f);
  DrawGroups(v.groups, kind, u);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void SceneRenderer::DrawView(const View& v) {
  glViewport(v.x, v.y, v.width, v.height);
  // glClear ignores the viewport but obeys the scissor; without it an inset would wipe the whole
  // window.
  if (v.inset) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.x, v.y, v.width, v.height);
  }
  glClearColor(v.background[0], v.background[1], v.background[2], 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Insets go without shadows and spot lights and so use the plainest program.
  bool shadowed = shadows_ && !v.inset;
  int spots = v.inset ? 0 : spotCount_;
  int variant = (shadowed ? 1 : 0) + (spots > 0 ? 2 : 0);
  const MeshUniforms& u = uniforms_[variant];
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our meshes wind clockwise seen from the front; a mirrored view turns
  // that over.
  glFrontFace(v.mirrored ? GL_CCW : GL_CW);
  glUseProgram(programs_[variant].Id());
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, v.viewProj);
  glUniformMatrix4fv(u.view, 1, GL_FALSE, v.view);
  glUniform3fv(u.lightDir, 1, lightDir_);
  glUniform3fv(u.lightColor, 1, lightColor_);
  glUniform3fv(u.ambient, 1, ambient_);
  glUniform3fv(u.groundAmbient, 1, groundAmbient_);
  glUniform1i(u.fog, v.fog ? 1 : 0);
  glUniform3fv(u.fogColor, 1, fogColor_);
  glUniform2f(u.fogRange, fogStart_, fogEnd_);
  glUniform1i(u.picture, 0);
  glUniform1i(u.spotCount, spots);
  SetCovers(u);
  for (int i = 0; i < spots; ++i) {
    glUniform3fv(u.spotPosition + i, 1, spots_[i].position);
    glUniform3fv(u.spotDirection + i, 1, spots_[i].direction);
    glUniform3fv(u.spotColor + i, 1, spots_[i].color);
    glUniform3fv(u.spotShape + i, 1, spots_[i].shape);
  }
  if (shadowed) {
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, shadowMatrix_);
    glUniform1i(u.shadowMap, 1);
    // Two texels in metres: the square is twice the radius wide, so a radius of 56 gives 4 * 56 /
    // 1536, about 0.15.
    glUniform1f(u.shadowOffset, 2.0f * 2 * shadowMap_->Radius() / float(shadowMap_->Size()));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->Texture());
  }
  // DrawGroups binds its pictures to the active unit, so unit 0 has to be chosen again after the
  // shadow map went to unit 1.
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, samplers_[multisample_ ? 1 : 0]);
  DrawGroups(v.groups, 0, u);
  // A bound sampler overrides the texture's own filtering, so it must not stay for whatever is
  // drawn next on this unit.
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  if (v.sky) DrawSky(v);
  // Soft discs under the vehicles, multiplied over the ground; pools of
  // lamplight, added over it.
  if (!shadowed && !v.inset) DrawOverGround(v, blobProgram_, blobUniforms_, 2, GL_ZERO, GL_SRC_COLOR);
  if (!v.inset) DrawOverGround(v, poolProgram_, poolUniforms_, 4, GL_ONE, GL_ONE);
  if (v.inset) glDisable(GL_SCISSOR_TEST);
}

// Draws by way of the multisampled buffer and resolves it into target; when that buffer cannot
// begin, the view goes straight into the framebuffer that is bound.
void SceneRenderer::DrawFullView(const View& v, bool multisample, int target, int width, int height) {
  if (multisample && msaa_.Begin(width, height, kSamples)) {
    DrawView(v);
    msaa_.Resolve(unsigned(target), width, height);
  } else {
    DrawView(v);
  }
}

void SceneRenderer::WarmUp(int width, int height) {
  if (width <= 0 || height <= 0) return;
  static const graphics::MeshHandle box = graphics::meshes::Box();
  static const Picture picture("warm-up", 4, 4);
  View v;
  v.width = width;
  v.height = height;
  v.sky = v.fog = true;
  // Every vertex goes to the middle of the view: no triangle covers a pixel.
  v.viewProj[15] = 1;
  // Places 0, 5, 10 and 15 are the diagonal, which makes these identity matrices.
  for (int i : {0, 5, 10, 15}) v.inverseViewProj[i] = v.view[i] = 1;
  Instance one{};
  for (int i : {0, 5, 10, 15}) one.model[i] = 1;
  std::fill_n(one.color, 4, 1.0f);
  struct Kind {
    const Picture* picture;
    int flags;
    bool upright;
  };
  // One group for each state a frame meets: plain and upright, pictured and flat, unlit, blob
  // shadow, light pool.
  for (Kind d : {Kind{nullptr, 0, true}, Kind{&picture, 0, false}, Kind{nullptr, 1, true}, Kind{nullptr, 2, false},
                 Kind{nullptr, 4, false}}) {
    Group& g = v.groups.For({box.get(), d.picture, 1.0f, d.flags}, box);
    g.instances.push_back(one);
    g.upright = d.upright;
  }
  v.groups.Order();
  const bool high = graphics::CurrentGraphicsQuality() == graphics::GraphicsQuality::High;
  const bool shadows = shadows_;
  const int spots = spotCount_;
  // DrawView reads shadowMap_ when shadows are on, and it may not exist yet. Being off also lets
  // the blob shadows draw, which a shadowed view leaves out. Both values are put back at the end
  // because they belong to the last Build.
  shadows_ = false;  // the shadow map is made with the first view that casts shadows
  spotCount_ = 0;
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  DrawFullView(v, high, target, width, height);
  glViewport(0, 0, width, height);
  shadows_ = shadows;
  spotCount_ = spots;
}

void SceneRenderer::Draw(int width, int height) {
  drawCalls_ = 0;
  GLint target = 0;
  // The caller may have its own framebuffer bound, so its name is kept for the resolve and for
  // binding it again after the shadow pass.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  if (viewCount_ == 0 || views_[0].inset) {
    // No full-screen camera: black behind whatever insets there are.
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = 0; i < viewCount_; ++i) {
    const View& v = views_[i];
    if (v.inset) {
      DrawView(v);
      continue;
    }
    // Runs at most once a frame, since no more than one view is not an inset.
    if (shadows_) {
      DrawShadowMap();
      glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    }
    DrawFullView(v, multisample_, target, width, height);
  }
  glViewport(0, 0, width, height);
  // Meshes nobody drew for a while leave the GPU.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // frame_ counts Builds, including those whose frame was not drawn. After a long still spell
    // the meshes in use remain, because the drawing above has just renewed their lastUsed.
    if (frame_ - it->second.lastUsed > 600) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ebo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::render

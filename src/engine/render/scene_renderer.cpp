#include "engine/render/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/map_layer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/render/texture_cache.h"

namespace engine::render {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uView;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  gl_Position = uViewProj * world;
  vNormal = transpose(inverse(mat3(aModel))) * aNormal;
  vUv = aUv;
  vColor = aColor;
  vDistance = length((uView * world).xyz);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uPicture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform bool uUnlit;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec4 c = vColor * texture(uPicture, vUv);
  if (!uUnlit) {
    float diffuse = max(dot(normalize(vNormal), -uLightDir), 0.0);
    c.rgb *= uAmbient + uLightColor * diffuse;
  }
  if (uFog) {
    float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    c.rgb = mix(c.rgb, uFogColor, f);
  }
  fragColor = vec4(c.rgb, 1.0);
}
)";

uint64_t Fnv(const void* data, size_t bytes, uint64_t h) {
  // Eight bytes at a time: the whole frame is hashed every frame.
  auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  for (; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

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
      Plane p{r3[0] + sign * r[0], r3[1] + sign * r[1], r3[2] + sign * r[2], r3[3] + sign * r[3]};
      float len = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
      if (len > 0) p = {p.a / len, p.b / len, p.c / len, p.d / len};
      planes[size_t(i * 2 + s)] = p;
    }
  }
  return planes;
}

void Store(float out[3], Color c, float k = 1) {
  out[0] = c.r * k;
  out[1] = c.g * k;
  out[2] = c.b * k;
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures), program_(kVertex, kFragment, "scene") {
  glGenBuffers(1, &instanceVbo_);
}

SceneRenderer::~SceneRenderer() {
  for (auto& [m, g] : meshes_) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
  }
  glDeleteBuffers(1, &instanceVbo_);
}

SceneRenderer::GpuMesh& SceneRenderer::Upload(const graphics::MeshHandle& mesh) {
  GpuMesh& g = meshes_[mesh.get()];
  g.lastUsed = frame_;
  if (g.vao && g.version == mesh->version) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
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
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(),
               GL_STATIC_DRAW);
  // Per-instance model matrix and colour come from the shared instance buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (int i = 0; i < 5; ++i) {
    GLuint loc = GLuint(3 + i);
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(size_t(i) * 16));
    glVertexAttribDivisor(loc, 1);
  }
  glBindVertexArray(0);
  return g;
}

uint64_t SceneRenderer::Build(Engine& engine, int width, int height) {
  ++frame_;
  instances_ = culled_ = 0;
  viewCount_ = 0;
  uint64_t h = 1469598103934665603ull;
  graphics::Camera* camera = graphics::FindMainCamera();
  graphics::FindInsetCameras(insets_);
  if (!camera && insets_.empty()) return h;
  graphics::Camera* first = camera ? camera : insets_.front();
  Scene* scene = first->GetScene();
  graphics::RenderSettings defaults;
  const graphics::RenderSettings* settings = scene ? scene->FindService<graphics::RenderSettings>() : nullptr;
  if (!settings) settings = &defaults;

  Store(ambient_, settings->ambient);
  Store(fogColor_, settings->fogColor);
  fogStart_ = settings->fogStart;
  fogEnd_ = settings->fogEnd;
  Store(lightColor_, Color::Black());

  roots_.clear();
  lights_.clear();
  renderers_.clear();
  engine.Scenes().Roots(roots_);
  for (GameObject* r : roots_) {
    r->GetComponentsInChildren(lights_);
    r->GetComponentsInChildren(renderers_);
  }
  for (auto* l : lights_) {
    if (!l->IsActiveAndEnabled()) continue;
    Vec3 d = l->Object().Forward().Normalized();
    lightDir_[0] = d.x;
    lightDir_[1] = d.y;
    lightDir_[2] = d.z;
    Store(lightColor_, l->color, l->intensity);
    break;  // one sun
  }
  h = Fnv(lightDir_, sizeof lightDir_, h);
  h = Fnv(lightColor_, sizeof lightColor_, h);
  h = Fnv(ambient_, sizeof ambient_, h);
  h = Fnv(fogColor_, sizeof fogColor_, h);
  float fogParams[2] = {fogStart_, fogEnd_};
  h = Fnv(fogParams, sizeof fogParams, h);

  auto next = [this]() -> View& {
    if (views_.size() <= viewCount_) views_.emplace_back();
    return views_[viewCount_++];
  };
  if (camera) {
    View& v = next();
    v.x = v.y = 0;
    v.width = width;
    v.height = height;
    v.inset = false;
    h = BuildView(v, *camera, *settings, renderers_, h);
  }
  for (graphics::Camera* c : insets_) {
    View& v = next();
    float x0 = std::clamp(c->viewportX, 0.0f, 1.0f), y0 = std::clamp(c->viewportY, 0.0f, 1.0f);
    float x1 = std::clamp(c->viewportX + c->viewportWidth, 0.0f, 1.0f);
    float y1 = std::clamp(c->viewportY + c->viewportHeight, 0.0f, 1.0f);
    v.x = int(std::lround(x0 * float(width)));
    v.width = int(std::lround(x1 * float(width))) - v.x;
    // GL counts rows from the bottom.
    v.y = int(std::lround((1 - y1) * float(height)));
    v.height = int(std::lround((1 - y0) * float(height))) - v.y;
    v.inset = true;
    if (v.width <= 0 || v.height <= 0) {
      --viewCount_;
      continue;
    }
    h = BuildView(v, *c, *settings, renderers_, h);
  }
  return h;
}

uint64_t SceneRenderer::BuildView(View& out, const graphics::Camera& camera, const graphics::RenderSettings& settings,
                                  const std::vector<graphics::MeshRenderer*>& renderers, uint64_t h) {
  for (Group& g : out.groups) {
    g.instances.clear();
    g.handle.reset();
  }
  out.groups.clear();
  float aspect = out.height > 0 ? float(out.width) / float(out.height) : 1;
  Mat4 view = camera.ViewMatrix();
  Mat4 viewProj = camera.ProjectionMatrix(aspect) * view;
  std::memcpy(out.viewProj, viewProj.m.data(), sizeof out.viewProj);
  std::memcpy(out.view, view.m.data(), sizeof out.view);
  out.fog = settings.fog && camera.fog;
  Color bg = out.fog ? settings.fogColor : camera.background;
  out.background[0] = bg.r;
  out.background[1] = bg.g;
  out.background[2] = bg.b;

  auto planes = FrustumPlanes(viewProj);
  Vec3 eye = camera.Object().Position();
  float maxDistance = std::min(settings.drawDistance, camera.farClip);
  std::map<std::tuple<const graphics::Mesh*, const Picture*, bool>, size_t> groupOf;
  for (auto* mr : renderers) {
    if (!mr->IsActiveAndEnabled() || !mr->mesh || mr->mesh->indices.empty()) continue;
    if (!graphics::DrawnBy(*mr, camera)) continue;
    Mat4 model = mr->Object().LocalToWorld();
    Vec3 s = mr->Object().LossyScale();
    Vec3 centre = model.TransformPoint(mr->mesh->boundsCenter);
    float radius = mr->mesh->boundsRadius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    bool visible = Distance(centre, eye) - radius <= maxDistance;
    for (const Plane& p : planes)
      if (visible && p.Distance(centre) < -radius) visible = false;
    if (!visible) {
      ++culled_;
      continue;
    }
    auto key = std::tuple{mr->mesh.get(), mr->material.picture, mr->material.unlit};
    auto [it, inserted] = groupOf.emplace(key, out.groups.size());
    if (inserted) out.groups.push_back({mr->mesh.get(), mr->material.picture, mr->material.unlit, {}, mr->mesh});
    Instance inst;
    std::memcpy(inst.model, model.m.data(), sizeof inst.model);
    Color c = mr->material.color;
    inst.color[0] = c.r;
    inst.color[1] = c.g;
    inst.color[2] = c.b;
    inst.color[3] = c.a;
    out.groups[it->second].instances.push_back(inst);
    ++instances_;
  }
  int rect[5] = {out.x, out.y, out.width, out.height, out.fog ? 1 : 0};
  h = Fnv(rect, sizeof rect, h);
  h = Fnv(out.viewProj, sizeof out.viewProj, h);
  h = Fnv(out.background, sizeof out.background, h);
  for (const Group& g : out.groups) {
    const void* ids[2] = {g.mesh, g.picture};
    h = Fnv(ids, sizeof ids, h);
    uint64_t version = g.mesh->version ^ (g.picture ? g.picture->version << 1 : 0) ^ (g.unlit ? 7 : 0);
    h = Fnv(&version, sizeof version, h);
    h = Fnv(g.instances.data(), g.instances.size() * sizeof(Instance), h);
  }
  return h;
}

void SceneRenderer::DrawView(const View& v) {
  glViewport(v.x, v.y, v.width, v.height);
  if (v.inset) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.x, v.y, v.width, v.height);
  }
  glClearColor(v.background[0], v.background[1], v.background[2], 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!v.groups.empty()) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // our meshes wind clockwise seen from the front
    glUseProgram(program_.Id());
    glUniformMatrix4fv(program_.Uniform("uViewProj"), 1, GL_FALSE, v.viewProj);
    glUniformMatrix4fv(program_.Uniform("uView"), 1, GL_FALSE, v.view);
    glUniform3fv(program_.Uniform("uLightDir"), 1, lightDir_);
    glUniform3fv(program_.Uniform("uLightColor"), 1, lightColor_);
    glUniform3fv(program_.Uniform("uAmbient"), 1, ambient_);
    glUniform1i(program_.Uniform("uFog"), v.fog ? 1 : 0);
    glUniform3fv(program_.Uniform("uFogColor"), 1, fogColor_);
    glUniform2f(program_.Uniform("uFogRange"), fogStart_, fogEnd_);
    glUniform1i(program_.Uniform("uPicture"), 0);
    int unlitLoc = program_.Uniform("uUnlit");
    glActiveTexture(GL_TEXTURE0);
    for (const Group& g : v.groups) {
      GpuMesh& gpu = Upload(g.handle);
      glBindTexture(GL_TEXTURE_2D, textures_.Get(g.picture));
      glUniform1i(unlitLoc, g.unlit ? 1 : 0);
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.instances.size() * sizeof(Instance)), g.instances.data(),
                   GL_STREAM_DRAW);
      glBindVertexArray(gpu.vao);
      glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(g.instances.size()));
      ++drawCalls_;
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
  }
  if (v.inset) glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::Draw(int width, int height) {
  drawCalls_ = 0;
  if (viewCount_ == 0 || views_[0].inset) {
    // No full-screen camera: black behind whatever insets there are.
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = 0; i < viewCount_; ++i) DrawView(views_[i]);
  glViewport(0, 0, width, height);
  // Meshes nobody drew for a while leave the GPU.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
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

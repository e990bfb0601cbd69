/*
 * Owns a square depth texture with a framebuffer around it, and works out the matrices that draw
 * into it and look it up. Fit only does arithmetic and makes no GL calls; it has to run before the
 * matrices are read for a frame. BeginDraw then readies the target for the casters.
 */
#include "engine/render/shadow_map.h"

#include <epoxy/gl.h>

#include <cmath>

namespace engine::render {

// Needs a current GL context, as does the destructor. The framebuffer binding is put back at the
// end.
ShadowMap::ShadowMap(int size) : size_(size) {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Compared in the sampler: linear filtering then blends four comparisons.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // There is no colour attachment, so drawing and reading colour are switched off; the framebuffer
  // would otherwise count as incomplete in GL 3.3.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &depth_);
}

void ShadowMap::Fit(Vec3 focus, float radius, Vec3 sunDir) {
  radius_ = radius;
  Vec3 dir = sunDir.Normalized();
  // With the sun nearly vertical, the usual up vector would be almost parallel to the view
  // direction and leave LookAt without a sideways axis.
  Vec3 up = std::abs(dir.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
  // Snap the focus to whole texels in the sun's view.
  Mat4 look = Mat4::LookAt(Vec3{}, dir, up);
  // A radius of 100 on a 2048 map gives 200 / 2048, about 0.098 units a texel. The view above
  // starts at the origin, so this grid stays put while the sun's direction does.
  float texel = 2 * radius / float(size_);
  Vec3 f = look.TransformPoint(focus);
  f.x = std::floor(f.x / texel) * texel;
  f.y = std::floor(f.y / texel) * texel;
  centre_ = look.Inverse().TransformPoint(f);
  float depth = radius * 4;  // tall buildings and mountains behind the square still cast
  Mat4 view = Mat4::LookAt(centre_ - dir * depth, centre_, up);
  // The eye stands 4 radii before the centre and the far plane lies 8 radii from it, so the centre
  // falls halfway through the depth range.
  Mat4 proj = Mat4::Orthographic(-radius, radius, -radius, radius, 0.1f, depth * 2);
  viewProj_ = proj * view;
  // Takes clip space to texture space, scaling first: -1 becomes -0.5 + 0.5 = 0, and 1 becomes 1.
  Mat4 bias = Mat4::Translation({0.5f, 0.5f, 0.5f}) * Mat4::ScaleMatrix({0.5f, 0.5f, 0.5f});
  texture_ = bias * viewProj_;
}

// Leaves the framebuffer and viewport set to the map, so the caller must set its own again
// afterwards.
void ShadowMap::BeginDraw() {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::render

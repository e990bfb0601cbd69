/*
 * Keeps copies of the window's pixels in textures and rebuilds part of a frame from them. In a
 * full redraw the caller captures the backdrop, draws the interface and captures the frame. Later,
 * if Holds agrees on the size, BeginRepair restores the backdrop inside a rectangle, the caller
 * draws the interface there, and EndRepair shows the result. The captures and BeginRepair take the
 * framebuffer bound at that moment as the window, so it must be bound before they are called.
 */
#include "engine/render/frame_cache.h"

#include <epoxy/gl.h>

namespace engine::render {
namespace {

// A triangle that covers the viewport; its texture is the viewport's pixels.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Alpha is forced to 1, so the copy is opaque whatever the captured alpha was.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uFrame, vUv).rgb, 1.0); }
)";

}  // namespace

// Creates names and sampling state; the textures get their storage in Resize. Copies are pixel for
// pixel, so nearest filtering suffices.
FrameCache::FrameCache(bool windowKeepsFrame) : windowKeepsFrame_(windowKeepsFrame), copy_(kVertex, kFragment, "frame copy") {
  glGenVertexArrays(1, &vao_);
  for (Target* t : {&backdrop_, &frame_}) {
    glGenTextures(1, &t->texture);
    glBindTexture(GL_TEXTURE_2D, t->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenFramebuffers(1, &t->fbo);
  }
}

FrameCache::~FrameCache() {
  for (Target* t : {&backdrop_, &frame_}) {
    glDeleteFramebuffers(1, &t->fbo);
    glDeleteTextures(1, &t->texture);
  }
  glDeleteVertexArrays(1, &vao_);
}

void FrameCache::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // New storage has undefined content, so neither picture may count as held until it is captured
  // again.
  Forget();
  for (Target* t : {&backdrop_, &frame_}) {
    if (t == &frame_ && windowKeepsFrame_) continue;
    glBindTexture(GL_TEXTURE_2D, t->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->texture, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(window_));
}

void FrameCache::Capture(Target& t, bool& ok) {
  // A multisampled window cannot be copied into a texture directly; it is
  // resolved by a blit instead.
  GLint samples = 0;
  // GL_SAMPLES describes the framebuffer bound for drawing, which is the window here.
  glGetIntegerv(GL_SAMPLES, &samples);
  if (samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(window_));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.fbo);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(window_));
  } else {
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
  }
  ok = glGetError() == GL_NO_ERROR;
}

void FrameCache::CaptureBackdrop(int width, int height) {
  // Read before Resize, which binds other framebuffers and then returns to window_.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window_);
  Resize(width, height);
  Capture(backdrop_, backdropOk_);
}

void FrameCache::CaptureFrame(int width, int height) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window_);
  Resize(width, height);
  if (windowKeepsFrame_)
    frameOk_ = true;  // the window holds it
  else
    Capture(frame_, frameOk_);
}

bool FrameCache::Holds(int width, int height) const {
  return backdropOk_ && frameOk_ && width == width_ && height == height_;
}

// Draws one triangle with corners (-1,-1), (3,-1) and (-1,3), computed from the vertex number; the
// core profile still wants a vertex array bound. Depth test, blending and culling stay off
// afterwards, so later drawing must set what it needs. An active scissor still clips the copy.
void FrameCache::CopyTexture(unsigned texture) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, width_, height_);
  glUseProgram(copy_.Id());
  glUniform1i(copy_.Uniform("uFrame"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

// Expects Holds to be true for the current size. The scissor is set before the copy, so pixels
// outside the rectangle keep the last frame.
void FrameCache::BeginRepair(const PixelRect& rect) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window_);
  if (!windowKeepsFrame_) glBindFramebuffer(GL_FRAMEBUFFER, frame_.fbo);
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.x, rect.y, rect.width, rect.height);
  CopyTexture(backdrop_.texture);
}

void FrameCache::EndRepair() {
  // Comes first because the scissor also clips blits, and the whole frame has to reach the window.
  glDisable(GL_SCISSOR_TEST);
  if (windowKeepsFrame_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(window_));
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  // A single-sampled picture cannot be blitted into a multisampled framebuffer in OpenGL 3.3, so
  // there it is drawn as a texture.
  if (samples == 0) {
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(window_));
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(window_));
    CopyTexture(frame_.texture);
  }
}

}  // namespace engine::render

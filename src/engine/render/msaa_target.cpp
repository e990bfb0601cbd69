/*
 * Owns a multisampled framebuffer and reuses it from frame to frame. Begin makes or rebinds it,
 * the caller draws, and Resolve averages the samples into another framebuffer. Resolve may follow
 * only a Begin that returned true.
 */
#include "engine/render/msaa_target.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine::render {

MsaaTarget::~MsaaTarget() { Release(); }

// Zeroes the names as well, so it can run repeatedly and the next Begin builds everything anew.
void MsaaTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
}

bool MsaaTarget::Begin(int width, int height, int samples) {
  if (broken_) return false;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // A request for 8 samples where the driver allows 4 becomes 4. The clamped number is what gets
  // compared and stored, so such a request does not rebuild the target every frame.
  samples = std::min(samples, int(most));
  if (samples < 2) return false;
  if (!fbo_ || width != width_ || height != height_ || samples != samples_) {
    Release();
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Warning("Multisampling is not available here; edges are drawn without it");
      Release();
      // Remembered for the object's lifetime, so the warning is logged once and later calls return
      // false at once.
      broken_ = true;
      return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

void MsaaTarget::Resolve(unsigned into, int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  // Source and destination rectangles are equal because a multisample resolve cannot scale. Depth
  // is not carried over.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, into);
}

}  // namespace engine::render

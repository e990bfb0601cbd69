/*
 * Stacks an SDL session, a hidden window and a renderer, each built on the one before, and draws
 * at the size fixed at construction.
 */
#include "engine/platform/offscreen_display.h"

#include <epoxy/gl.h>

#include "engine/platform/gl_window.h"
#include "engine/platform/sdl_session.h"
#include "engine/render/renderer.h"

namespace engine::platform {

OffscreenDisplay::OffscreenDisplay(int width, int height) : width_(width), height_(height) {
  sdl_ = std::make_unique<SdlSession>(true);
  window_ = std::make_unique<GlWindow>("Longhaul", WindowSettings{width, height, false}, true);
  renderer_ = std::make_unique<render::Renderer>();
}

OffscreenDisplay::~OffscreenDisplay() {
  // Taken down in reverse order, so the renderer goes while its OpenGL context still exists and
  // SDL ends last.
  renderer_.reset();
  window_.reset();
  sdl_.reset();
}

void OffscreenDisplay::Screenshot(Engine& engine, const std::string& path) {
  renderer_->Screenshot(engine, width_, height_, path);
}

bool OffscreenDisplay::Draw(Engine& engine, bool force) { return renderer_->Render(engine, width_, height_, force); }

void OffscreenDisplay::Finish() { glFinish(); }

}  // namespace engine::platform

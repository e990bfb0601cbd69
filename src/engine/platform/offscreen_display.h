// Drawing without a window on screen, for headless runs with --render:
// SDL's offscreen video driver (or a hidden window when a display such as
// Xvfb is there), on whatever OpenGL 3.3 driver the machine has (llvmpipe
// without a GPU). No audio is opened; input comes through HeadlessEvents.
#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace engine::render {
class Renderer;
}

namespace engine::platform {

class GlWindow;
class SdlSession;

class OffscreenDisplay {
 public:
  // Throws PlatformError or render::RenderError naming what was missing.
  OffscreenDisplay(int width, int height);
  ~OffscreenDisplay();
  OffscreenDisplay(const OffscreenDisplay&) = delete;
  OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  render::Renderer& Renderer() { return *renderer_; }
  GlWindow& Window() { return *window_; }
  // Draws the current frame and writes it as a PNG; throws on failure.
  void Screenshot(Engine& engine, const std::string& path);
  // Draws if anything changed (keeps a benchmark honest); returns whether it drew.
  bool Draw(Engine& engine, bool force = false);
  // Waits until the GPU has finished the frames drawn so far.
  void Finish();

 private:
  std::unique_ptr<SdlSession> sdl_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<render::Renderer> renderer_;
  int width_, height_;
};

}  // namespace engine::platform

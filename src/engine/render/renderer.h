// The renderer: the 3D scene, then the interface on top. Needs a current
// OpenGL 3.3 core context (the platform's window makes one). It draws a
// frame only when what would be drawn differs from the last frame drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/frame_cache.h"

namespace engine::render {

class Font;
class GlyphAtlas;
class TextureCache;
class SceneRenderer;
class UiRenderer;
class FrameCache;

// The renderer could not start (a missing font, an old OpenGL).
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FrameStats {
  int drawCalls = 0;
  int meshInstances = 0;
  int culled = 0;
  int widgets = 0;
};

class Renderer {
 public:
  // Throws RenderError naming what is missing.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws into the current framebuffer if anything on screen changed since
  // the last drawn frame (or `force`). Returns whether it drew; the caller
  // presents the frame only then.
  bool Render(Engine& engine, int width, int height, bool force = false);
  // Compiles the 3D shaders ahead of the first camera, in a pause after the
  // first frame (the launch screen) rather than on the first 3D frame, and
  // draws with them once out of sight at this size (see
  // SceneRenderer::WarmUp); the next frame is drawn whole.
  void Prepare(int width = 0, int height = 0);
  bool Prepared() const { return scene_ != nullptr; }
  // Forgets the last frame, so the next Render draws (window shown again).
  void Invalidate() { lastHash_ = lastSceneHash_ = 0; }
  // The framebuffer drawn into keeps the frame drawn last until the next
  // one (a window shown by copying, an offscreen picture): a frame where a
  // few widgets changed is then mended in it, with one window-sized copy
  // (the 3D layer) kept instead of two.
  void SetTargetKeepsFrame(bool keeps);
  // Where the last frame drawn differs from the one before it (pixels,
  // origin bottom-left); nullopt when it was drawn whole.
  const std::optional<PixelRect>& LastChange() const { return lastChange_; }
  // Draws the current frame and writes it as a PNG; throws RenderError on failure.
  void Screenshot(Engine& engine, int width, int height, const std::string& path);
  const FrameStats& Stats() const { return stats_; }
  uint64_t FramesDrawn() const { return framesDrawn_; }
  // Frames among them made by mending the changed widgets' rectangles.
  uint64_t FramesRepaired() const { return repairs_; }

 private:
  std::unique_ptr<Font> regular_, bold_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<FrameCache> cache_;  // made when the 3D layer first holds still
  // Mends the last frame where the interface changed; false when it cannot.
  bool Repair(int width, int height);

  std::optional<PixelRect> lastChange_;
  bool targetKeepsFrame_ = false;
  uint64_t lastHash_ = 0;
  uint64_t lastSceneHash_ = 0;
  uint64_t repairs_ = 0;
  uint64_t framesDrawn_ = 0;
  FrameStats stats_;
};

// Whether an OpenGL renderer string names a software rasteriser.
bool IsSoftwareRasteriser(const std::string& rendererName);
// On a first start (no level chosen yet) picks the graphics level for the
// current context's driver: low on a software rasteriser, high otherwise.
void ChooseGraphicsQualityForDriver();

// Writes RGBA pixels (rows bottom to top, as OpenGL reads them) as a PNG.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgbaBottomUp);

}  // namespace engine::render

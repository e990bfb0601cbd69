/*
 * Decides whether a frame has to be drawn at all, then either draws the 3D layer with the
 * interface over it or mends only the part of the interface that changed. Both layers build their
 * frame first and return a hash; Render compares the mixed hash with that of the last frame drawn,
 * and the scene's hash alone tells whether the 3D layer held still. A still 3D layer is copied
 * into the frame cache, which Repair uses on later frames. A stored hash of zero means that no
 * earlier frame counts.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/core/log.h"
#include "engine/core/start_trace.h"
#include "engine/render/font.h"
#include "engine/render/frame_cache.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ui_renderer.h"

namespace engine::render {

Renderer::Renderer() {
  // The version comes as ten times the major number plus the minor, so 3.1 arrives as 31 and the
  // message takes it apart again.
  if (epoxy_gl_version() < 33)
    throw RenderError("OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                      std::to_string(epoxy_gl_version() % 10));
  // Each object is built from the ones before it: the atlas from both fonts, the interface
  // renderer from the atlas and the textures. The header declares them in the same order, so
  // destruction runs from the users back to what they use.
  try {
    InterfaceFonts fonts = TakeInterfaceFonts();
    regular_ = std::move(fonts.regular);
    bold_ = std::move(fonts.bold);
    StartTrace("fonts read");
    atlas_ = std::make_unique<GlyphAtlas>(*regular_, *bold_);
    StartTrace("glyph atlas made");
    textures_ = std::make_unique<TextureCache>();
    ui_ = std::make_unique<UiRenderer>(*atlas_, *textures_);
    StartTrace("interface shader built");
  } catch (const RenderError&) {
    throw;
  } catch (const std::exception& e) {
    // Other standard exceptions become RenderError too, so a caller has one type to catch.
    throw RenderError(e.what());
  }
  ChooseGraphicsQualityForDriver();
}

// Defined here because the header only forward-declares the types its unique_ptr members own.
Renderer::~Renderer() = default;

bool IsSoftwareRasteriser(const std::string& rendererName) {
  return rendererName.find("llvmpipe") != std::string::npos || rendererName.find("softpipe") != std::string::npos;
}

void ChooseGraphicsQualityForDriver() {
  if (graphics::GraphicsQualityChosen()) return;
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString may return null; the empty name then matches no software rasteriser and the level
  // becomes High.
  std::string driver = name ? name : "";
  auto quality = IsSoftwareRasteriser(driver) ? graphics::GraphicsQuality::Low : graphics::GraphicsQuality::High;
  Log::Info("Graphics: {} on '{}' (first start)", graphics::GraphicsQualityName(quality), driver);
  graphics::SetGraphicsQuality(quality);
}

bool Renderer::Render(Engine& engine, int width, int height, bool force) {
  if (width <= 0 || height <= 0) return false;
  // The 3D shaders compile when a camera first appears: the loading screen
  // has none and goes up sooner.
  if (!scene_ && graphics::FindMainCamera()) scene_ = std::make_unique<SceneRenderer>(*textures_);
  uint64_t sceneHash = scene_ ? scene_->Build(engine, width, height) : 0;
  // The size goes into the scene's hash, so a resized window counts as a moved 3D layer and never
  // reuses a copy of another size.
  sceneHash ^= (uint64_t(width) << 32) ^ uint64_t(height);
  uint64_t h = sceneHash ^ ui_->Build(engine, width, height) * 31;
  // Zero is what Invalidate stores, so a real frame must not hash to it.
  if (h == 0) h = 1;
  if (!force && h == lastHash_) return false;
  lastHash_ = h;
  lastChange_.reset();
  // The 3D layer held still since the last frame drawn: keep it, and mend
  // only where the interface changed.
  bool stillBackdrop = sceneHash == lastSceneHash_;
  lastSceneHash_ = sceneHash;
  // Order matters here: Repair is tried first, and a forced frame skips it so that every pixel is
  // drawn anew.
  if (!(stillBackdrop && !force && Repair(width, height))) {
    if (scene_) {
      scene_->Draw(width, height);
    } else {
      glViewport(0, 0, width, height);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Copies start with the second drawn frame in a row that has the same scene hash, so a moving
    // scene never pays for them. The backdrop is taken before the interface is drawn over it.
    if (stillBackdrop) {
      if (!cache_) cache_ = std::make_unique<FrameCache>(targetKeepsFrame_);
      cache_->CaptureBackdrop(width, height);
    }
    ui_->Draw(width, height);
    if (stillBackdrop) cache_->CaptureFrame(width, height);
    else if (cache_) cache_->Forget();
  }
  ui_->MarkDrawn();
  textures_->EndFrame();
  stats_ = {(scene_ ? scene_->DrawCalls() : 0) + ui_->DrawCalls(), scene_ ? scene_->Instances() : 0,
            scene_ ? scene_->Culled() : 0, ui_->Widgets()};
  ++framesDrawn_;
  return true;
}

void Renderer::SetTargetKeepsFrame(bool keeps) {
  if (keeps == targetKeepsFrame_) return;
  targetKeepsFrame_ = keeps;
  // The cache was made for the other setting; the next still frame makes a new one.
  cache_.reset();
  Invalidate();
}

void Renderer::Prepare(int width, int height) {
  if (!scene_) scene_ = std::make_unique<SceneRenderer>(*textures_);
  if (width > 0 && height > 0) {
    scene_->WarmUp(width, height);
    // The warm-up cleared and drew into the target, so the last frame no longer stands there.
    Invalidate();
  }
}

bool Renderer::Repair(int width, int height) {
  if (!cache_ || !cache_->Holds(width, height)) return false;
  std::optional<PixelBox> changed = ui_->ChangedSinceDrawn();
  // Mending most of the window costs more than drawing it.
  if (!changed || changed->Area() > 0.5f * float(width) * float(height)) return false;
  if (!changed->Empty()) {
    // Two pixels more on each side for the edges' smoothing.
    int x0 = std::max(0, int(std::floor(changed->x0)) - 2), x1 = std::min(width, int(std::ceil(changed->x1)) + 2);
    int y0 = std::max(0, int(std::floor(changed->y0)) - 2), y1 = std::min(height, int(std::ceil(changed->y1)) + 2);
    // Widgets count rows from the top, OpenGL from the bottom. In a window 720 high, a box from
    // row 100 to 130 grows to 98 to 132 and becomes y = 588 with height 34.
    lastChange_ = PixelRect{x0, height - y1, x1 - x0, y1 - y0};
    cache_->BeginRepair(*lastChange_);
    ui_->Draw(width, height);
  } else {
    // An empty rectangle says that nothing differs, unlike nullopt, which stands for a frame drawn
    // whole.
    lastChange_ = PixelRect{};
  }
  cache_->EndRepair();
  ++repairs_;
  return true;
}

void Renderer::Screenshot(Engine& engine, int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0) throw RenderError("there is no frame to capture");
  Render(engine, width, height, true);
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
  // Rows must follow each other without padding to fit the buffer of width * height * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (GLenum err = glGetError(); err != GL_NO_ERROR)
    throw RenderError("reading the frame failed (OpenGL error " + std::to_string(err) + ")");
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
  if (!WritePng(path, width, height, pixels.data())) throw RenderError("cannot write '" + path + "'");
}

}  // namespace engine::render

// The root of an interface: its children are laid out on the 1920x1080
// reference canvas, scaled to the window, and drawn after the 3D scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;
  int sortOrder = 0;  // higher canvases draw on top and take the pointer first

  // A new canvas is fitted to the window the interface last saw.
  Canvas() { FitTo(windowWidth_, windowHeight_); }
  // The window every canvas is fitted to (set by fitting them).
  static void SetWindowSize(int width, int height);

  // The canvas in reference pixels once fitted to a window: 1920x1080 for a
  // 16:9 window, wider or taller for other shapes so that anchored widgets
  // stay on the window's edges.
  Vec2 Size() const { return size_; }
  // Window pixels per reference pixel.
  float Scale() const { return scale_; }
  // Fits the canvas to a window of the given size in pixels.
  void FitTo(int windowWidth, int windowHeight);
  // Window pixels to canvas reference pixels and back.
  Vec2 WindowToCanvas(Vec2 windowPixels) const { return windowPixels * (1.0f / scale_); }
  Vec2 CanvasToWindow(Vec2 canvasPixels) const { return canvasPixels * scale_; }

 private:
  Vec2 size_{kReferenceWidth, kReferenceHeight};
  float scale_ = 1;
  static inline int windowWidth_ = int(kReferenceWidth), windowHeight_ = int(kReferenceHeight);
};

}  // namespace engine::ui

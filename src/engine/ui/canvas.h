// The root of an interface: its children are laid out on the 1920x1080
// reference canvas, scaled to the window, and drawn after the 3D scene.
// The reference canvas always fits whole inside the window: the scale follows
// the window's limiting side, and the canvas grows in the other direction, so
// that anchored widgets move out to the window's edges and nothing is cut off
// on any shape. On screens wider than 21:9 (and on phone-like 2:1 and wider
// shapes, whose corners are rounded or notched) the widgets that are not
// stretched across the whole canvas keep inside a centred safe area.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/watched.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;
  Watched<int> sortOrder = 0;  // higher canvases draw on top and take the pointer first

  // A new canvas is fitted to the window the interface last saw.
  Canvas() { FitTo(windowWidth_, windowHeight_); }
  // The window (or offscreen picture) every canvas is fitted to, for runs
  // and tools that lay out without drawing too (set by fitting them).
  static void SetWindowSize(int width, int height);
  static int WindowWidth() { return windowWidth_; }
  static int WindowHeight() { return windowHeight_; }

  // The canvas in reference pixels once fitted to a window: 1920x1080 for a
  // 16:9 window, wider or taller for other shapes so that anchored widgets
  // stay on the window's edges.
  Vec2 Size() const { return size_; }
  // Window pixels per reference pixel.
  float Scale() const { return scale_; }
  // Fits the canvas to a window of the given size in pixels.
  void FitTo(int windowWidth, int windowHeight);
  // Fits the canvas to the window size last set with SetWindowSize.
  void FitToWindow() { FitTo(windowWidth_, windowHeight_); }
  // Where the canvas's own children are laid out, in reference pixels: the
  // safe area for boxes, the whole canvas for children stretched across it.
  struct Area {
    float x, y, width, height;
  };
  Area SafeArea() const { return safe_; }

  // Window pixels to canvas reference pixels and back.
  Vec2 WindowToCanvas(Vec2 windowPixels) const { return windowPixels * (1.0f / scale_); }
  Vec2 CanvasToWindow(Vec2 canvasPixels) const { return canvasPixels * scale_; }

 private:
  Vec2 size_{kReferenceWidth, kReferenceHeight};
  float scale_ = 1;
  Area safe_{0, 0, kReferenceWidth, kReferenceHeight};
  static inline int windowWidth_ = int(kReferenceWidth), windowHeight_ = int(kReferenceHeight);
};

}  // namespace engine::ui

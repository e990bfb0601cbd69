// The game's window with its OpenGL 3.3 core context.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/picture.h"
#include "engine/platform/window_settings.h"

namespace engine::platform {

// Opening the window or its context failed; the message names what was missing.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GlWindow {
 public:
  // Needs SDL's video subsystem. `hidden` for offscreen rendering.
  GlWindow(const std::string& title, const WindowSettings& settings, bool hidden);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // The drawable size in pixels and the window size in screen coordinates
  // (they differ on high-density displays).
  void DrawableSize(int& width, int& height) const;
  void WindowSize(int& width, int& height) const;
  void Present();
  // Whether the back buffer keeps the frame drawn last after it is shown
  // (it is shown by copying, not swapped); then PresentArea may show part of it.
  bool KeepsFrame() const;
  // Shows a rectangle of the back buffer (pixels, origin bottom-left); the
  // whole frame where the window does not keep its frame.
  void PresentArea(int x, int y, int width, int height);
  void ToggleFullscreen();
  bool Fullscreen() const { return fullscreen_; }
  // The size and mode to remember (the windowed size, even while fullscreen).
  WindowSettings Settings() const;
  void NoteResized();
  // The icon the window system shows for the window (RGBA, rows top to bottom).
  void SetIcon(const engine::Picture& picture);
  unsigned Id() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  bool fullscreen_ = false;
  int windowedWidth_ = 0, windowedHeight_ = 0;
};

}  // namespace engine::platform

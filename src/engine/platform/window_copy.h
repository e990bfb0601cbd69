// Presenting a frame by copying it to the window instead of swapping
// buffers, where the driver offers that (GLX_MESA_copy_sub_buffer) and a
// swap is a copy anyway (a software rasteriser on X11). The back buffer then
// keeps the frame drawn last, so a frame where a few widgets changed is
// mended in place and only its changed rectangle goes to the window.
#pragma once

namespace engine::platform {

class WindowCopy {
 public:
  // Looks at the current OpenGL context (made for an SDL window).
  WindowCopy();
  bool Available() const { return available_; }
  // Copies a rectangle of the back buffer (pixels, origin bottom-left) to the window.
  void Copy(int x, int y, int width, int height) const;

 private:
  bool available_ = false;
};

}  // namespace engine::platform

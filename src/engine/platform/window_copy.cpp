#include "engine/platform/window_copy.h"

// Before the X11 headers, whose macros (None, Bool) would clash with its names.
#include "engine/render/renderer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <cstring>

namespace engine::platform {

WindowCopy::WindowCopy() {
  const char* video = SDL_GetCurrentVideoDriver();
  if (!video || std::strcmp(video, "x11") != 0) return;
  Display* display = glXGetCurrentDisplay();
  if (!display || !epoxy_has_glx(display) || !glXGetCurrentDrawable()) return;
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // On a graphics card a swap may flip buffers, and copying would cost more.
  if (!name || !render::IsSoftwareRasteriser(name)) return;
  available_ = epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer");
}

void WindowCopy::Copy(int x, int y, int width, int height) const {
  if (!available_ || width <= 0 || height <= 0) return;
  glXCopySubBufferMESA(glXGetCurrentDisplay(), glXGetCurrentDrawable(), x, y, width, height);
}

}  // namespace engine::platform

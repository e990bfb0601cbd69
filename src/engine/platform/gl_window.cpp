/*
 * Opens an SDL window with its OpenGL context and puts finished frames on screen by one of two
 * routes. The constructor picks the route once: if a WindowCopy reports itself available, frames
 * are copied to the window, otherwise the buffers are swapped. Present, PresentArea and KeepsFrame
 * all branch on that one pointer. The windowed size is tracked apart from the fullscreen flag, so
 * Settings can return both.
 */
#include "engine/platform/gl_window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/platform/window_copy.h"

namespace engine::platform {

struct GlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<WindowCopy> copy;  // set when frames are shown by copying
};

GlWindow::GlWindow(const std::string& title, const WindowSettings& settings, bool hidden)
    : impl_(std::make_unique<Impl>()) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen && !hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                   settings.height, flags);
  if (!impl_->window)
    throw PlatformError(std::string("could not open a window with OpenGL: ") + SDL_GetError());
  impl_->context = SDL_GL_CreateContext(impl_->window);
  if (!impl_->context) {
    // The destructor does not run when a constructor throws, so each failure path frees what it
    // made. The error text is taken first because a later SDL call may replace it.
    std::string why = SDL_GetError();
    SDL_DestroyWindow(impl_->window);
    throw PlatformError("this machine's graphics driver offers no OpenGL 3.3 core profile context (" + why + ")");
  }
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  // epoxy reports major times ten plus minor and needs a current context: 3.1 gives 31, fails the
  // test and is printed as 3.1.
  if (epoxy_gl_version() < 33) {
    int v = epoxy_gl_version();
    SDL_GL_DeleteContext(impl_->context);
    SDL_DestroyWindow(impl_->window);
    throw PlatformError("OpenGL 3.3 is needed but the driver offers only " + std::to_string(v / 10) + "." +
                        std::to_string(v % 10));
  }
  SDL_GL_SetSwapInterval(0);  // the main loop paces itself; a blocked swap would hold up input
  if (!hidden) {
    auto copy = std::make_unique<WindowCopy>();
    if (copy->Available()) {
      impl_->copy = std::move(copy);
      Log::Info("Frames are shown by copying them to the window; a change is mended in place");
    }
  }
  fullscreen_ = settings.fullscreen && !hidden;
  windowedWidth_ = settings.width;
  windowedHeight_ = settings.height;
}

GlWindow::~GlWindow() {
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
}

void GlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(impl_->window, &width, &height); }
void GlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(impl_->window, &width, &height); }
void GlWindow::Present() {
  if (!impl_->copy) {
    SDL_GL_SwapWindow(impl_->window);
    return;
  }
  int width = 0, height = 0;
  DrawableSize(width, height);
  impl_->copy->Copy(0, 0, width, height);
}

bool GlWindow::KeepsFrame() const { return impl_->copy != nullptr; }

void GlWindow::PresentArea(int x, int y, int width, int height) {
  if (impl_->copy)
    impl_->copy->Copy(x, y, width, height);
  else
    Present();
}
unsigned GlWindow::Id() const { return SDL_GetWindowID(impl_->window); }

void GlWindow::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(impl_->window, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::NoteResized() {
  // The fullscreen size is not stored: a 1280 by 720 window that goes fullscreen still reports
  // 1280 by 720 in Settings.
  if (fullscreen_) return;
  SDL_GetWindowSize(impl_->window, &windowedWidth_, &windowedHeight_);
}

WindowSettings GlWindow::Settings() const { return {windowedWidth_, windowedHeight_, fullscreen_}; }

void GlWindow::SetIcon(const engine::Picture& picture) {
  const std::vector<uint8_t>& pixels = picture.Pixels();
  // Four bytes per pixel: a 16 by 16 icon needs at least 1024. A shorter or empty picture leaves
  // the icon as it was, since SDL would read past the buffer.
  if (picture.width <= 0 || picture.height <= 0 || pixels.size() < size_t(picture.width) * picture.height * 4) return;
  // The surface borrows the pixels instead of copying them. SDL_SetWindowIcon makes its own copy,
  // so the surface can be freed right after.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), picture.width,
                                                            picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(impl_->window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace engine::platform

#include "engine/platform/sdl_session.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/gl_window.h"

namespace engine::platform {

SdlSession::SdlSession(Video video) {
  const bool offscreen = video != Video::Display;
  // With no session bus SDL's input-method and screensaver support would
  // have the bus library start one through a helper program, which holds up
  // the first frame by tens of milliseconds and finds nothing to talk to.
  // Saying there is no bus skips that; a desktop session sets the variable.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (video == Video::EventsOnly) {
    // A headless run never opens a window; it wants SDL's event queue only.
    for (const char* driver : {"offscreen", "dummy"}) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    }
    throw PlatformError(std::string("SDL's event queue cannot start: ") + SDL_GetError());
  }
  if (offscreen) {
    // The offscreen driver needs no display; Xvfb (a DISPLAY) serves when it fails.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    Log::Info("SDL's offscreen video driver is not available ({}); trying the display", SDL_GetError());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw PlatformError(std::string("no video output: ") + SDL_GetError() +
                        (offscreen ? "" : " (is there a display? DISPLAY or WAYLAND_DISPLAY must be set)"));
  // Without a display SDL may settle for a driver that shows nothing; a
  // window nobody can see would run on unnoticed.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw PlatformError("no display to open a window on (SDL found only its '" + driver +
                        "' video driver; DISPLAY or WAYLAND_DISPLAY must be set)");
  }
}

SdlSession::~SdlSession() { SDL_Quit(); }

void SdlSession::StartDevices(bool audio) {
  if (audio && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    Log::Warning("No audio ({}); the game plays silently", SDL_GetError());
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Warning("Game controllers are not available: {}", SDL_GetError());
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) Log::Info("No sensors: {}", SDL_GetError());
}

}  // namespace engine::platform

// The input side of a headless run: SDL's event queue (on its offscreen or
// dummy video driver, or the offscreen display's window when drawing) read
// by the same event pump as a window's, so the events the console pushes
// reach the interface and the driving controls as real ones do.
#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"

namespace engine::platform {

class EventPump;
class GlWindow;
class SdlSession;

class HeadlessEvents {
 public:
  // `window`: the offscreen display's, whose SDL session is already up;
  // null starts a session of its own. Throws PlatformError when SDL cannot start.
  HeadlessEvents(Engine& engine, GlWindow* window, int width, int height);
  ~HeadlessEvents();
  HeadlessEvents(const HeadlessEvents&) = delete;
  HeadlessEvents& operator=(const HeadlessEvents&) = delete;

  // Handles every waiting event; call before each frame.
  void Pump();

 private:
  std::unique_ptr<SdlSession> sdl_;
  ui::EventSystem events_;
  std::unique_ptr<EventPump> pump_;
};

}  // namespace engine::platform

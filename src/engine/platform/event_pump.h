// Turns the window system's events into input state and interface events:
// keys, mouse, fingers (without the mouse events the system makes up from
// them), text entry, game controllers coming and going, their gyros and
// accelerometers and rumble, and the window being resized or closed. The
// console's input commands push their events into the same queue.
#pragma once

#include <map>
#include <memory>

#include "engine/ui/event_system.h"

namespace engine::platform {

class GlWindow;
class SdlInput;

class EventPump {
 public:
  // `window` may be null (a headless run): coordinates are then the
  // interface's own window size and there is nothing to resize.
  EventPump(SdlInput& input, ui::EventSystem& ui, GlWindow* window);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Opens the controllers already plugged in and the device's gyro, and
  // takes over vibration. Needs SDL's game controller and sensor subsystems.
  void StartDevices();
  // Handles every waiting event. Returns false once the player closed the window.
  bool Pump();
  // Whether something asked for the screen to be drawn again (resize, expose).
  bool TakeRedraw();
  bool SizeChanged() const { return sizeChanged_; }
  void ClearSizeChanged() { sizeChanged_ = false; }

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  bool redraw_ = true;
  bool sizeChanged_ = true;
};

}  // namespace engine::platform

// SDL's video subsystem for as long as the object lives, with the hints the
// game wants (no mouse events made up from touches and vice versa).
#pragma once

namespace engine::platform {

class SdlSession {
 public:
  enum class Video {
    Display,    // a window on the player's display
    Offscreen,  // drawing without a display (SDL's offscreen driver, else a display such as Xvfb)
    EventsOnly  // no drawing at all: SDL's offscreen or dummy driver, so its event queue runs
  };
  // Throws PlatformError if SDL cannot start.
  explicit SdlSession(Video video);
  explicit SdlSession(bool offscreen) : SdlSession(offscreen ? Video::Offscreen : Video::Display) {}
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  // Starts audio, game controllers and sensors; each that fails is logged.
  static void StartDevices(bool audio);
};

}  // namespace engine::platform

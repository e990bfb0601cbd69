// SDL's video subsystem for as long as the object lives, with the hints the
// game wants (no mouse events made up from touches and vice versa).
#pragma once

namespace engine::platform {

class SdlSession {
 public:
  // `offscreen`: draw without a display. Throws PlatformError if SDL cannot start.
  explicit SdlSession(bool offscreen);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  // Starts audio, game controllers and sensors; each that fails is logged.
  void StartDevices(bool audio);
};

}  // namespace engine::platform

// Loads the OpenGL libraries on a helper thread while SDL connects to the
// display, so the window's context finds them loaded: Mesa's driver and its
// code generator take tens of milliseconds of loading and symbol binding
// (llvmpipe: about 35 ms), which otherwise run on the main thread on the way
// to the first frame.
#pragma once

#include <string>
#include <thread>
#include <vector>

namespace engine::platform {

class GlDriverPreload {
 public:
  // Starts loading; returns at once.
  GlDriverPreload();
  // Waits for the loading if Finish was not called.
  ~GlDriverPreload();
  GlDriverPreload(const GlDriverPreload&) = delete;
  GlDriverPreload& operator=(const GlDriverPreload&) = delete;

  // Waits for the loading to end. When the window's context came from
  // another driver (`mesaInUse` false) the preloaded libraries are let go;
  // otherwise they stay loaded for the process's life, as the driver's own
  // references keep them anyway.
  void Finish(bool mesaInUse);
  // The libraries loaded, by the names they were opened with (after Finish).
  const std::vector<std::string>& Loaded() const { return names_; }

 private:
  std::thread thread_;
  std::vector<void*> handles_;
  std::vector<std::string> names_;
};

}  // namespace engine::platform

#include "engine/platform/windowed_run.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <optional>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/start_trace.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/gl_driver_preload.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/network.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_session.h"
#include "engine/render/font.h"
#include "engine/render/program_cache.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"

namespace engine::platform {
namespace {

// Notes when frames go up, for measuring start-up from outside.
class FrameTimes {
 public:
  explicit FrameTimes(const std::string& path) {
    if (path.empty()) return;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) Log::Error("Cannot write the frame times to '{}'", path);
  }
  ~FrameTimes() {
    if (file_) std::fclose(file_);
  }
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;
  void Presented() {
    if (!file_) return;
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(file_, "%lld\n", static_cast<long long>(ns.count()));
    std::fflush(file_);
  }

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace

int RunWindowed(Engine& engine, const WindowedRunOptions& options) {
  std::unique_ptr<SdlSession> sdl;
  std::unique_ptr<GlWindow> window;
  std::unique_ptr<render::Renderer> renderer;
  // Read while SDL and the graphics driver start.
  render::PreloadInterfaceFonts();
  // LONGHAUL_NO_GL_PRELOAD=1 leaves the loading to the context, for measuring.
  std::optional<GlDriverPreload> driver;
  if (!std::getenv("LONGHAUL_NO_GL_PRELOAD")) driver.emplace();
  try {
    sdl = std::make_unique<SdlSession>(false);
    StartTrace("video started");
    WindowSettings settings = LoadWindowSettings(options.dataDir);
    if (options.width > 0 && options.height > 0) {
      settings.width = options.width;
      settings.height = options.height;
      settings.fullscreen = false;
    }
    window = std::make_unique<GlWindow>(options.title, settings, false);
    StartTrace("window open");
    if (driver) {
      const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
      driver->Finish(version && std::strstr(version, "Mesa"));
    }
    window->SetIcon(options.icon);
    // Shader programs linked in an earlier run are taken as the driver's binaries.
    render::SetProgramCacheDir(render::DefaultProgramCacheDir());
    renderer = std::make_unique<render::Renderer>();
    renderer->SetTargetKeepsFrame(window->KeepsFrame());
    StartTrace("renderer started");
  } catch (const std::exception& e) {
    std::cerr << "longhaul: cannot start: " << e.what() << "\n";
    Log::Error("Cannot start the window: {}", e.what());
    return 1;
  }
  if (options.beforeFirstFrame)
    if (int status = options.beforeFirstFrame(); status != 0) return status;
  StartTrace("first scene loaded");
  ui::EventSystem events(engine);
  EventPump pump(SdlInput::Shared(), events, window.get());

  // The first frame goes up before anything slow (audio, controllers) starts.
  int width = 0, height = 0;
  window->DrawableSize(width, height);
  events.SetWindowSize(width, height);
  FrameTimes frameTimes(options.frameTimesPath);
  if (renderer->Render(engine, width, height, true)) {
    StartTrace("first frame drawn");
    window->Present();
    frameTimes.Presented();
    StartTrace("first frame shown");
  }
  Log::Info("First frame drawn at {} x {}", width, height);

  // The devices and the 3D shaders start after the first scene's first
  // step: its timed wait (the launch screen's second) runs meanwhile, and
  // those frames have little to draw.
  std::unique_ptr<AudioDevice> audio;
  auto startDevices = [&] {
    sdl->StartDevices(true);
    audio = std::make_unique<AudioDevice>();
    pump.StartDevices();
    Log::Write(LogLevel::Info, NetworkReachable() ? "Network: reachable" : "Network: none; the game plays offline");
    StartTrace("devices started");
  };
  auto prepare3d = [&] {
    renderer->Prepare(width, height);
    StartTrace("3D renderer prepared");
  };

  const Uint64 frequency = SDL_GetPerformanceFrequency();
  FramePacer pacer(options.maxFramesPerSecond);
  const Uint64 start = SDL_GetPerformanceCounter();
  bool screenshotTaken = options.screenshotPath.empty();
  bool running = true;
  int trimAfterFrames = -1;
  int tracedFrames = 5;
  uint64_t activations = engine.Scenes().Activations();
  while (running) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    running = pump.Pump();
    if (running && options.betweenFrames && !options.betweenFrames()) running = false;
    engine.Frame();
    // Traced for the first frames of the game and of each scene only.
    const bool traced = tracedFrames > 0;
    if (traced) {
      --tracedFrames;
      StartTrace("frame stepped");
    }
    // A scene that came up this frame has not started (its components start
    // next frame): it is not shown half set up, and the next frame comes at once.
    if (running && engine.Scenes().Activations() != activations) {
      activations = engine.Scenes().Activations();
      StartTrace("scene came up");
      tracedFrames = 3;
      trimAfterFrames = 2;
      continue;
    }
    window->DrawableSize(width, height);
    if (pump.SizeChanged()) {
      events.SetWindowSize(width, height);
      pump.ClearSizeChanged();
    }
    double elapsed = double(frameStart - start) / double(frequency);
    bool drew = false;
    if (!screenshotTaken && elapsed >= options.screenshotAtSeconds) {
      try {
        renderer->Screenshot(engine, width, height, options.screenshotPath);
        window->Present();
      } catch (const std::exception& e) {
        Log::Error("Screenshot failed: {}", e.what());
      }
      screenshotTaken = true;
      drew = true;
    } else if (renderer->Render(engine, width, height, pump.TakeRedraw())) {
      if (traced) StartTrace("frame drawn");
      if (const auto& change = renderer->LastChange())
        window->PresentArea(change->x, change->y, change->width, change->height);
      else
        window->Present();
      frameTimes.Presented();
      if (traced) StartTrace("frame shown");
      drew = true;
    }
    if (!audio)
      startDevices();
    else if (!renderer->Prepared())
      prepare3d();
    audio->Update();
    // A new scene's building leaves freed memory in the allocator's arenas:
    // once its first frames are up, it goes back to the system.
    if (drew && trimAfterFrames > 0 && --trimAfterFrames == 0) {
      malloc_trim(0);
      StartTrace("memory trimmed");
    }
    if (options.quitAfterSeconds > 0 && elapsed >= options.quitAfterSeconds) running = false;
    // Sleep out the rest of the frame, waking at once for input.
    const Uint64 frameTicks = Uint64(double(frequency) * pacer.FrameSeconds(drew, engine.SecondsToNextTimedWake()));
    Uint64 now = SDL_GetPerformanceCounter();
    if (now - frameStart < frameTicks) {
      int ms = int((frameTicks - (now - frameStart)) * 1000 / frequency);
      if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
    }
  }
  SaveWindowSettings(options.dataDir, window->Settings());
  return 0;
}

}  // namespace engine::platform

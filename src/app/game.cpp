/*
 * Sets up the game process and runs it in a window or headless. The constructor prepares the data
 * directory, random numbers, clock, engine and services, then registers scenes and commands. Run
 * reads the content on a helper thread, loads the first scene and hands control to the console
 * script or the window loop. Headless time moves only when RunFrame advances the virtual clock,
 * which console commands do through a callback.
 */
#include "app/game.h"

#include <filesystem>
#include <future>
#include <fstream>
#include <iostream>

#include "app/data_pool_launch.h"
#include "app/graphics_settings.h"
#include "app/platform_devices.h"
#include "ads/ads_services.h"
#include "app/scene_index.h"
#include "data/app_icon.h"
#include "data/shared_content.h"
#include "engine/core/live_script.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/start_trace.h"
#include "engine/platform/headless_events.h"
#include "engine/platform/offscreen_display.h"
#include "engine/platform/windowed_run.h"
#include "engine/ui/canvas.h"
#include "vehicle/drive_bindings_file.h"

namespace app {

Game::Game(Options options) : options_(std::move(options)) {
  dataDir_ = ResolveDataDir(options_);
  // The error_code form keeps a failure from throwing: it is logged and the start goes on.
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) engine::Log::Warning("Could not create the data directory '{}': {}", dataDir_, ec.message());
  if (options_.seed)
    engine::Random::Seed(*options_.seed);
  else
    engine::Random::SeedRandomly();
  // The cast gives both branches the common type Clock. Both clocks are members declared before
  // engine_, so they outlive the engine that is given one of them.
  engine::Clock& clock = options_.headless ? static_cast<engine::Clock&>(virtualClock_) : steadyClock_;
  InstallPlatformDevices();
  engine_ = std::make_unique<engine::Engine>(clock);
  ApplyGraphicsSettings(dataDir_);
  // Headless runs lay out for the --size shape (or the picture they draw).
  if (options_.headless) {
    bool sized = options_.width > 0 && options_.height > 0;
    engine::ui::Canvas::SetWindowSize(sized ? options_.width : 1280, sized ? options_.height : 720);
  }
  // Installs the store opener and the step that FirstScene runs at launch, so it has to come
  // before the first scene load.
  PrepareDataPool(dataDir_);
  vehicle::LoadDriveBindings(dataDir_);
  ads::InstallAdsServices(adsHost_, adNetwork_);
  RegisterGameScenes(engine_->Scenes());
  // Reads the engine, the data directory and the ad network back from this object, so it follows
  // their setup.
  RegisterGameCommands(*this);
}

// The event queue goes first, since it was built on the engine and perhaps on the display's
// window. The ad services and platform devices are removed only after the engine, and its scenes
// with it, is gone.
Game::~Game() {
  events_.reset();
  display_.reset();
  engine_.reset();
  ads::RemoveAdsServices();
  RemovePlatformDevices();
}

bool Game::StartEventQueue() {
  if (!options_.headless) return true;
  if (events_) return true;
  // A failed start is remembered, so later frames neither try again nor repeat the warning.
  if (eventsFailed_) return false;
  try {
    // Null without --render; the queue then gets only the canvas size.
    engine::platform::GlWindow* window = display_ ? &display_->Window() : nullptr;
    events_ = std::make_unique<engine::platform::HeadlessEvents>(*engine_, window, engine::ui::Canvas::WindowWidth(),
                                                                 engine::ui::Canvas::WindowHeight());
  } catch (const std::exception& e) {
    engine::Log::Warning("No SDL event queue in this headless run: {}", e.what());
    eventsFailed_ = true;
  }
  return events_ != nullptr;
}

// In a window realSeconds is ignored, as the engine measures its own steady clock. Headless, the
// events are pumped and the clock advanced before the step, so the frame sees both. A queue that
// cannot start does not stop the frame.
void Game::RunFrame(double realSeconds) {
  if (options_.headless) {
    if (StartEventQueue()) events_->Pump();
    virtualClock_.Advance(realSeconds);
    engine_->Step(realSeconds);
  } else {
    engine_->Frame();
  }
}

int Game::Run() {
  // The content is read once, before anything is shown; a broken file stops
  // the game with one line naming the file, the entry and the field. In a
  // window it is read while the window and the graphics driver start up.
  std::filesystem::path assets = options_.assetsDir.empty() ? data::DefaultAssetsDir() : std::filesystem::path(options_.assetsDir);
  // The result is empty on success and the error text otherwise. If the start step never runs, the
  // future's destructor still waits for the reading thread before Run returns.
  auto content = std::async(std::launch::async, [assets] {
    std::string error;
    return data::LoadSharedContent(assets, error) ? std::string() : error;
  });
  // May run only once, because get() empties the future. It holds content by reference, which
  // stays valid since Run does not return before the chosen mode has ended.
  auto start = [this, &content, assets]() -> int {
    if (std::string error = content.get(); !error.empty()) {
      std::cerr << "longhaul: " << error << "\n";
      return 2;
    }
    engine::StartTrace("content read");
    engine::Log::Info("Content: {}", assets.string());
    return engine_->Scenes().LoadNow(options_.track ? kTestTrackScene : kLaunchScene) ? 0 : 2;
  };
  if (options_.headless) {
    if (int status = start(); status != 0) return status;
    return RunHeadless();
  }
  return RunWindowed(start);
}

int Game::RunHeadless() {
  if (options_.execFile.empty()) {
    std::cerr << "longhaul: --headless needs --exec FILE (or - for standard input)\n";
    return 2;
  }
  // Created before the script runs its first frame, because StartEventQueue takes the display's
  // window at the moment it starts the queue.
  if (options_.render) {
    try {
      display_ = std::make_unique<engine::platform::OffscreenDisplay>(options_.width > 0 ? options_.width : 1280,
                                                                       options_.height > 0 ? options_.height : 720);
    } catch (const std::exception& e) {
      std::cerr << "longhaul: --render cannot draw offscreen: " << e.what() << "\n";
      return 1;
    }
  }
  if (options_.execFile == "-") return console_.RunScript(std::cin, std::cout);
  // A folder opens as a stream on Linux and then reads as empty.
  std::error_code ec;
  std::ifstream in;
  if (!std::filesystem::is_directory(options_.execFile, ec)) in.open(options_.execFile);
  // A folder leaves the stream unopened, so it ends in the same message as a missing file.
  if (!in.is_open() || !in) {
    std::cerr << "longhaul: cannot read the script '" << options_.execFile << "'\n";
    return 2;
  }
  return console_.RunScript(in, std::cout);
}

int Game::RunWindowed(std::function<int()> beforeFirstFrame) {
  engine::platform::WindowedRunOptions o;
  o.dataDir = dataDir_;
  o.icon = data::AppIconPicture(64);
  o.width = options_.width;
  o.height = options_.height;
  o.frameTimesPath = options_.frameTimesFile;
  o.beforeFirstFrame = std::move(beforeFirstFrame);
  // The windowed console: the script runs between frames in real time.
  std::unique_ptr<engine::LiveScript> script;
  if (!options_.execFile.empty()) {
    script = std::make_unique<engine::LiveScript>(console_, std::cout);
    // Opened before the window, so a bad script path ends the run with status 2 and no window.
    if (std::string error; !script->Open(options_.execFile, error)) {
      std::cerr << "longhaul: " << error << "\n";
      return 2;
    }
    // The script is held by reference: it is a local that lives until the windowed run below has
    // returned.
    o.betweenFrames = [this, &script] {
      script->Poll(engine_->Time().realTime, (long long)engine_->Time().frame);
      return !script->QuitRequested();
    };
  }
  int status = engine::platform::RunWindowed(*engine_, o);
  // The script's status replaces only a 0 from the window loop, so a failure there keeps its own
  // status.
  if (status == 0 && script && script->QuitRequested()) return script->Status();
  return status;
}

}  // namespace app

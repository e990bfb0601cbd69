#include "app/game.h"

#include <filesystem>
#include <future>
#include <fstream>
#include <iostream>

#include "app/data_pool_launch.h"
#include "app/graphics_settings.h"
#include "ads/ads_services.h"
#include "app/scene_index.h"
#include "data/shared_content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/offscreen_display.h"
#include "engine/platform/windowed_run.h"

namespace app {

Game::Game(Options options) : options_(std::move(options)) {
  dataDir_ = ResolveDataDir(options_);
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) engine::Log::Warning("Could not create the data directory '{}': {}", dataDir_, ec.message());
  if (options_.seed)
    engine::Random::Seed(*options_.seed);
  else
    engine::Random::SeedRandomly();
  engine::Clock& clock = options_.headless ? static_cast<engine::Clock&>(virtualClock_) : steadyClock_;
  engine_ = std::make_unique<engine::Engine>(clock);
  ApplyGraphicsSettings(dataDir_);
  PrepareDataPool(dataDir_);
  ads::InstallAdsServices(adsHost_, adNetwork_);
  RegisterGameScenes(engine_->Scenes());
  RegisterGameCommands(*this);
}

Game::~Game() {
  display_.reset();
  engine_.reset();
  ads::RemoveAdsServices();
}

void Game::RunFrame(double realSeconds) {
  if (options_.headless) {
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
  auto content = std::async(std::launch::async, [assets] {
    std::string error;
    return data::LoadSharedContent(assets, error) ? std::string() : error;
  });
  auto start = [this, &content]() -> int {
    if (std::string error = content.get(); !error.empty()) {
      std::cerr << "longhaul: " << error << "\n";
      return 2;
    }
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
  if (options_.render) {
    try {
      display_ = std::make_unique<engine::platform::OffscreenDisplay>(1280, 720);
    } catch (const std::exception& e) {
      std::cerr << "longhaul: --render cannot draw offscreen: " << e.what() << "\n";
      return 1;
    }
  }
  if (options_.execFile == "-") return console_.RunScript(std::cin, std::cout);
  std::ifstream in(options_.execFile);
  if (!in) {
    std::cerr << "longhaul: cannot read the script '" << options_.execFile << "'\n";
    return 2;
  }
  return console_.RunScript(in, std::cout);
}

int Game::RunWindowed(std::function<int()> beforeFirstFrame) {
  engine::platform::WindowedRunOptions o;
  o.dataDir = dataDir_;
  o.beforeFirstFrame = std::move(beforeFirstFrame);
  return engine::platform::RunWindowed(*engine_, o);
}

}  // namespace app

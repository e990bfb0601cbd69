// The game process: the engine, the scenes, the console, and the run mode
// (windowed, or headless on a virtual clock driven by a console script).
#pragma once

#include <functional>
#include <memory>

#include "ads/house_ad_network.h"
#include "app/data_ads_host.h"
#include "app/options.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace engine::platform {
class HeadlessEvents;
class OffscreenDisplay;
}

namespace app {

class Game {
 public:
  explicit Game(Options options);
  ~Game();

  // Runs until quit; returns the process exit status.
  int Run();

  engine::Engine& Engine() { return *engine_; }
  engine::Console& Console() { return console_; }
  const Options& GetOptions() const { return options_; }
  const std::string& DataDir() const { return dataDir_; }
  // The ad network, and what the ad controller reaches of the player data
  // (in memory until the player data is wired in).
  ads::HouseAdNetwork& AdNetwork() { return adNetwork_; }
  ads::AdsHost& AdsHost() { return adsHost_; }
  // One frame of `realSeconds` (headless: advances the virtual clock).
  void RunFrame(double realSeconds);
  // The offscreen display of a headless run with --render, else nullptr.
  engine::platform::OffscreenDisplay* Display() { return display_.get(); }
  // Headless: starts SDL's event queue on first use (false when SDL cannot
  // start). In a window the queue runs already.
  bool StartEventQueue();

 private:
  int RunHeadless();
  int RunWindowed(std::function<int()> beforeFirstFrame);

  Options options_;
  std::string dataDir_;
  engine::VirtualClock virtualClock_;
  engine::SteadyClock steadyClock_;
  // Before the engine: they outlive every scene object.
  DataAdsHost adsHost_;
  ads::HouseAdNetwork adNetwork_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Console console_;
  std::unique_ptr<engine::platform::OffscreenDisplay> display_;
  std::unique_ptr<engine::platform::HeadlessEvents> events_;
  bool eventsFailed_ = false;
};

// Registers the builders of scenes 0, 1 and 2.
void RegisterGameScenes(engine::SceneManager& scenes);
// Registers every console command of the game.
void RegisterGameCommands(Game& game);

}  // namespace app

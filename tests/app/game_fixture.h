// A headless game in a fresh data directory, driven through its console.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "../engine/net/raw_port.h"
#include "app/game.h"
#include "daily/world_time_endpoint.h"
#include "data/data_pool.h"
#include "data/save_data.h"
#include "engine/core/log.h"

namespace app::test {

inline std::string FreshDataDir(const std::string& tag) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("longhaul-test-" + tag + "-" + std::to_string(rd()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    dataDir = FreshDataDir("game");
    Launch();
    ASSERT_TRUE(game->Engine().Scenes().LoadNow(0));
  }
  void TearDown() override {
    game.reset();
    daily::SetWorldTimeEndpoint("");
    std::filesystem::remove_all(dataDir);
    engine::Log::SetEcho(true);
  }
  // Starts the game on `dataDir`, as a player launching it again would.
  // Its world clock and calendar ask a local port that refuses them: the
  // build's default endpoint is a fixed local port where a world-time server
  // started by anything else on the machine would answer with today's date.
  // A test that wants replies points the endpoint at its own server after this.
  void Launch() {
    Options o;
    o.headless = true;
    o.dataDir = dataDir;
    o.seed = 7;
    game = std::make_unique<Game>(o);
    // The game reads its endpoint while it is built, so it is set afterwards.
    daily::SetWorldTimeEndpoint(noWorldTime.Url());
  }
  // Runs a console command; fails the test if it did not succeed.
  nlohmann::json Run(const std::string& line) {
    nlohmann::json answer = game->Console().Execute(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
    return answer;
  }
  nlohmann::json Try(const std::string& line) { return game->Console().Execute(line); }

  // The first catalogue job's trip for a returning player: the HUD up and no
  // tutorial panels in the way.
  void StartTrip() {
    auto& save = data::DataPool::Instance().SaveData();
    save.SetLearingStart(true);
    save.SetLearingMid(true);
    save.SetLearingFinish(true);
    Run("pick 0");
    ASSERT_EQ(Run("load 2")["scene"], 2);
    Run("wait 0.5");
  }

  std::string dataDir;
  net_test::RawPort noWorldTime{false};
  std::unique_ptr<Game> game;
};

}  // namespace app::test

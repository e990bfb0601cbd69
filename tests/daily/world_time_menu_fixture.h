// The real game in the menu scene with a profile, and the development
// world-time server on 127.0.0.1 answering the date and time a test chooses.
// A visit is one load of the menu scene, as when the player launches the game
// or comes back from a trip.
#pragma once

#include <mutex>
#include <string>

#include "../engine/net/local_http_server.h"
#include "../home/menu_fixture.h"
#include "daily/daily_reward.h"
#include "daily/daily_reward_builder.h"
#include "daily/world_time.h"
#include "daily/world_time_endpoint.h"
#include "server_options.h"
#include "world_time_reply.h"

namespace menus::test {

class WorldTimeMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    server.server.Get("/api/ip", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(optionsMutex);
      auto moment = worldtime_server::AnswerTime(options, std::chrono::system_clock::now());
      response.set_content(worldtime_server::MakeWorldTimeReply(moment, request.remote_addr).dump(),
                           "application/json");
    });
    server.Start();
    daily::SetWorldTimeEndpoint(server.Url());
    CreateProfile();
    Pool().SaveData().SetLearingMain(true);
  }

  // From now on the service answers `localDateTime` ("2024-03-05T10:00:00").
  void ServiceAt(const std::string& localDateTime) {
    std::string error;
    auto parsed = worldtime_server::ParseServerOptions({"--at", localDateTime}, error);
    ASSERT_TRUE(parsed) << error;
    std::lock_guard lock(optionsMutex);
    options = *parsed;
  }
  // Loads the menu scene with the service at `localDateTime` and runs frames
  // until the world clock and the calendar have read their replies.
  void Visit(const std::string& localDateTime) {
    ServiceAt(localDateTime);
    Run("load 1");
    ASSERT_TRUE(net_test::PollUntil([this] { game->RunFrame(1.0 / 60.0); },
                                    [this] {
                                      auto* clock = daily::WorldTime::Instance();
                                      return clock && clock->IstimeLoaded && Calendar().IsTimeLoadded();
                                    }))
        << "no world-time reply in the visit of " << localDateTime;
  }
  // Closes the game and launches it again on the same data directory, with
  // the service at `localDateTime`.
  void Relaunch(const std::string& localDateTime) {
    ServiceAt(localDateTime);
    game.reset();
    Launch();
    daily::SetWorldTimeEndpoint(server.Url());
    ASSERT_TRUE(game->Engine().Scenes().LoadNow(0));
    Run("wait 1.2");
    ASSERT_EQ(game->Engine().Scenes().ActiveIndex(), 1);
    ASSERT_TRUE(net_test::PollUntil([this] { game->RunFrame(1.0 / 60.0); },
                                    [this] {
                                      auto* clock = daily::WorldTime::Instance();
                                      return clock && clock->IstimeLoaded && Calendar().IsTimeLoadded();
                                    }));
  }
  daily::DailyReward& Calendar() { return daily::FindDailyReward(At("Canvas")); }

  net_test::LocalHttpServer server;
  std::mutex optionsMutex;
  worldtime_server::ServerOptions options;
};

}  // namespace menus::test

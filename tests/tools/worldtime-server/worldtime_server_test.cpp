/*
 * Checks the time server from its command line to its JSON. Parsed options decide, through
 * AnswerTime, which moment is told for a given clock reading. The HTTP test hands such options to
 * a local server's routes and reads the answer with the game's own request and date parsing, so
 * both ends must agree on the format.
 */
#include <gtest/gtest.h>

#include "../../engine/net/local_http_server.h"
#include "daily/parse_date_time.h"
#include "daily/world_time_request.h"
#include "server_options.h"
#include "world_time_reply.h"
#include "world_time_routes.h"

namespace worldtime_server {
namespace {

using std::chrono::system_clock;

TEST(ServerOptions, ReadsThePortAChosenMomentOrAnOffset) {
  std::string error;
  auto o = ParseServerOptions({"--port", "9000", "--offset", "-90m"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->port, 9000);
  EXPECT_EQ(o->offset, std::chrono::minutes(-90));
  auto now = system_clock::now();
  EXPECT_EQ(AnswerTime(*o, now), now - std::chrono::minutes(90));

  auto fixed = ParseServerOptions({"--at", "2020-12-31T23:59:59"}, error);
  ASSERT_TRUE(fixed) << error;
  // With --at the clock no longer matters: readings five hours apart give the same answer.
  EXPECT_EQ(AnswerTime(*fixed, now), AnswerTime(*fixed, now + std::chrono::hours(5)));

  // 70000 is above the highest port, 65535; 30 February is well formed but no real day; --at and
  // --offset exclude each other.
  const std::vector<std::vector<std::string>> refused = {
      {"--port"},         {"--port", "70000"},         {"--port", "80x"},
      {"--at", "2021-02-30T00:00:00"}, {"--at", "tomorrow"}, {"--offset", "2w"},
      {"--offset", ""},   {"--at", "2020-12-31T23:59:59", "--offset", "1d"}, {"--bind", "0.0.0.0"},
  };
  for (const auto& args : refused) {
    // Cleared each round, so a message from an earlier refusal cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(ParseServerOptions(args, error)) << ::testing::PrintToString(args);
    EXPECT_FALSE(error.empty());
  }
}

// The game's own request and decoding read what the server answers: a
// chosen 31 December, and the day after it.
TEST(WorldTimeServer, AnswersAChosenDayThatTheGameReads) {
  struct Case {
    std::vector<std::string> args;
    const char* dateTime;
    int dayOfYear;
  };
  // 2020 is a leap year, so 31 December is day 366 and the next day is 1 again.
  const Case cases[] = {
      {{"--at", "2020-12-31T23:59:59"}, "2020-12-31 23:59:59", 366},
      {{"--at", "2021-01-01 00:00:30"}, "2021-01-01 00:00:30", 1},
  };
  for (const Case& c : cases) {
    std::string error;
    auto options = ParseServerOptions(c.args, error);
    ASSERT_TRUE(options) << error;
    net_test::LocalHttpServer server;
    AddWorldTimeRoutes(server.server, *options);
    server.Start();

    engine::net::HttpClient client;
    daily::WorldTimeRequest request(client, server.Url() + "/api/ip");
    // The client is polled until the request is done; the reply is read only after that.
    ASSERT_TRUE(net_test::PollUntil([&] { client.Poll(); }, [&] { return request.Done(); }));
    daily::WorldTimeReply reply = request.Reply();
    ASSERT_TRUE(reply.requestError.empty()) << reply.requestError;
    ASSERT_TRUE(reply.timeData) << reply.replyError;
    auto dateTime = daily::ParseDateTime(reply.timeData->datetime);
    ASSERT_TRUE(dateTime) << reply.timeData->datetime;
    EXPECT_EQ(daily::FormatDateTime(*dateTime), c.dateTime);
    EXPECT_EQ(daily::ParseDayOfYear(reply.timeData->day_of_year), c.dayOfYear);
    EXPECT_EQ(reply.timeData->client_ip, "127.0.0.1");
  }
}

TEST(WorldTimeServer, ReplyCarriesEveryField) {
  nlohmann::json reply = MakeWorldTimeReply(system_clock::now(), "127.0.0.1");
  for (const char* field : {"datetime", "abbreviation", "client_ip", "day_of_week", "day_of_year", "dst", "dst_from",
                            "dst_offset", "dst_until", "raw_offset", "timezone", "unixtime", "utc_datetime",
                            "utc_offset", "week_number"})
    EXPECT_TRUE(reply.contains(field)) << field;
  // Date and time take 19 characters, the point and six fraction digits 7 more, so the offset
  // starts at 26; substr throws on a shorter text.
  EXPECT_EQ(reply["utc_datetime"].get<std::string>().substr(26), "+00:00");
}

}  // namespace
}  // namespace worldtime_server

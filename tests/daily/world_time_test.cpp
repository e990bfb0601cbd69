/*
 * Runs the WorldTime clock in a small scene against a local HTTP server and checks what it shows
 * after good, bad, late and absent replies. A test sets the answer with Reply, loads the scene
 * with LoadMenu and steps frames with RunUntilFetched until the request has ended; then it reads
 * the clock and the log. LoadMenu also notes device time and real time around the load, which
 * ExpectDeviceTime measures against. Endpoint, believed replies and forced online state outlive a
 * test, so the fixture resets them.
 */
#include "daily/world_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "../engine/core/engine_fixture.h"
#include "../engine/net/local_http_server.h"
#include "daily/trusted_reply_date.h"
#include "daily/world_time_commands.h"
#include "daily/world_time_endpoint.h"
#include "engine/core/console.h"
#include "engine/net/http_service.h"
#include "engine/net/reachability.h"

namespace daily {
namespace {

using namespace std::chrono_literals;
constexpr int kMenu = 1;

// The values show mistakes: applying the offset would give 22:59:59, and keeping the fraction
// would break exact comparisons.
constexpr const char* kGoodReply =
    R"({"datetime":"2020-12-31T23:59:59.999+01:00","day_of_year":366,"utc_offset":"+01:00"})";

// A fixture menu scene holding one world clock, and a world-time service on
// 127.0.0.1 whose answer each test chooses.
class WorldTimeTest : public engine::test::EngineTest {
 protected:
  WorldTimeTest() {
    // A reply believed in an earlier test, say from 2024, would make the 2020 reply a step back in
    // time, and it would be ignored.
    ForgetBelievedReplies();
    server.server.Get("/api/ip", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      while (holdReplies) std::this_thread::sleep_for(1ms);
      // The handler runs on a server thread while the test thread runs frames and may call Reply.
      std::lock_guard lock(replyMutex);
      res.status = replyStatus;
      res.set_content(replyBody, "application/json");
    });
    server.Start();
    SetWorldTimeEndpoint(server.Url());
    engine.Scenes().Register(kMenu, "Menu", [](engine::Scene& s) { s.CreateObject("WorldTime").AddComponent<WorldTime>(); });
  }
  ~WorldTimeTest() override {
    // The handler loops as long as this flag is set, so a test that stopped early would leave it
    // spinning.
    holdReplies = false;
    SetWorldTimeEndpoint("");
    engine::net::ForceOnline(std::nullopt);
  }

  // Both values change under one lock, so the handler never pairs a new status with an old body.
  void Reply(int status, std::string body) {
    std::lock_guard lock(replyMutex);
    replyStatus = status;
    replyBody = std::move(body);
  }
  // Loads the menu scene; the clock's request goes out with its first frame.
  WorldTime& LoadMenu() {
    // Logged then sees only lines written since this load.
    engine::Log::Clear();
    // The clock takes its device time somewhere during the load, so the readings before and after
    // it bound that moment.
    deviceBefore = DeviceNow();
    EXPECT_TRUE(engine.Scenes().LoadNow(kMenu));
    deviceAfter = DeviceNow();
    loadedAtRealTime = engine.Time().realTime;
    // The timeouts belong to the active scene and must be set after the load but before the first
    // frame sends the request. They are short so that a silent service fails quickly.
    engine::net::SceneHttp(Active()).SetTimeouts({200ms, 400ms});
    WorldTime* clock = WorldTime::Instance();
    EXPECT_NE(clock, nullptr);
    return *clock;
  }
  // Runs frames until the clock's request has ended one way or the other.
  void RunUntilFetched() {
    // Without this frame no routine might be running yet, and the wait below could end before the
    // request began.
    Frames(1);  // the clock starts, and its request goes out
    ASSERT_TRUE(net_test::PollUntil([this] { Frames(1); }, [this] { return engine.RunningRoutines() == 0; }));
  }
  // Compares whole lines, not parts of them.
  bool Logged(const std::string& line) const {
    std::vector<std::string> lines = engine::Log::All();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The device time the clock started from, and real time elapsed since.
  void ExpectDeviceTime(const WorldTime& clock) {
    // The clock shows its start plus the real time run since. After 30 s, taking those 30 s off
    // gives the start again, which must lie between the two device readings; the 1 ms allows for
    // rounding.
    std::chrono::duration<double> elapsed(engine.Time().realTime - loadedAtRealTime);
    DateTime start = clock.GetCurrentDateTime() - std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
    EXPECT_GE(start, deviceBefore - 1ms);
    EXPECT_LE(start, deviceAfter + 1ms);
  }

  net_test::LocalHttpServer server;
  // Atomic because the server thread uses both while a test reads or sets them.
  std::atomic<int> hits{0};
  std::atomic<bool> holdReplies{false};
  std::mutex replyMutex;
  int replyStatus = 200;
  std::string replyBody = kGoodReply;
  DateTime deviceBefore, deviceAfter;
  double loadedAtRealTime = 0;
};

TEST_F(WorldTimeTest, AGoodReplySetsTheClockWhichThenRunsOnRealTime) {
  WorldTime& clock = LoadMenu();
  // No frame has run since the load, so no reply can have been taken.
  EXPECT_FALSE(clock.IstimeLoaded);
  RunUntilFetched();
  EXPECT_TRUE(clock.IstimeLoaded);
  EXPECT_TRUE(Logged("Success."));
  EXPECT_EQ(FormatDateTime(clock.GetCurrentDateTime()), "2020-12-31 23:59:59");
  // The formatted text hides fractions, so the value is compared too. This stands before
  // Seconds(10), while the clock still shows the reply's own time.
  EXPECT_EQ(clock.GetCurrentDateTime(), MakeDateTime(2020, 12, 31, 23, 59, 59)) << "fractions are dropped";

  engine::time::SetTimeScale(0);  // a paused game: the world clock runs on
  Seconds(10);
  // The difference carries over the turn of the year: ten seconds on, the clock reads 2021-01-01
  // 00:00:09.
  EXPECT_NEAR(std::chrono::duration<double>(clock.GetCurrentDateTime() - MakeDateTime(2020, 12, 31, 23, 59, 59)).count(),
              10.0, 1e-3);
}

TEST_F(WorldTimeTest, BeforeTheReplyTheClockRunsOnDeviceTimeAndLaterCountsFromTheReply) {
  // Set before the load, so that the request is held from its start.
  holdReplies = true;
  WorldTime& clock = LoadMenu();
  // Replaces the 400 ms set in LoadMenu, which would end the held request as a failure before the
  // reply is let go.
  engine::net::SceneHttp(Active()).SetTimeouts({5s, 60s});
  Seconds(30);
  EXPECT_FALSE(clock.IstimeLoaded);
  ExpectDeviceTime(clock);

  holdReplies = false;
  RunUntilFetched();
  ASSERT_TRUE(clock.IstimeLoaded);
  Seconds(10);
  // A clock counting from its creation would be 30 + 10 = 40 s ahead here.
  EXPECT_NEAR(std::chrono::duration<double>(clock.GetCurrentDateTime() - MakeDateTime(2020, 12, 31, 23, 59, 59)).count(),
              10.0, 1e-3)
      << "time counts from the reply, not from the clock's creation";
}

TEST_F(WorldTimeTest, EveryFailureLeavesTheClockOnDeviceTimeAndSaysWhy) {
  // Both ports stay in being for the whole test: one turns connections away, the other takes them
  // and never answers.
  net_test::RawPort refusing(false);
  net_test::RawPort silent(true);
  struct Case {
    std::string name;
    int status;
    std::string body;
    std::string logStart;   // the line the failure logs, or how it starts
    std::string endpoint;   // another service; empty: the test server
  };
  // The HTTP 500 case carries a good body, so the status alone must refuse it. The last two cases
  // go to the raw ports and their status and body are never served.
  const std::vector<Case> cases = {
      {"not JSON", 200, "<html>Bad gateway</html>",
       "World time: the reply is not JSON; the clock stays on device time", ""},
      {"not an object", 200, R"(["2020-12-31T23:59:59"])",
       "World time: the reply is not a JSON object; the clock stays on device time", ""},
      {"lacks datetime", 200, R"({"day_of_year":366})",
       "World time: the reply has no datetime; the clock stays on device time", ""},
      {"unreadable date", 200, R"({"datetime":"2021-02-30T10:00:00+00:00"})",
       "World time: the reply's datetime \"2021-02-30T10:00:00+00:00\" holds no readable date and time; the clock "
       "stays on device time",
       ""},
      {"no time of day", 200, R"({"datetime":"2021-03-04"})",
       "World time: the reply's datetime \"2021-03-04\" holds no readable date and time; the clock stays on device "
       "time",
       ""},
      {"HTTP 500", 500, kGoodReply, "Eror: HTTP error 500 Internal Server Error", ""},
      {"refused connection", 200, kGoodReply, "Eror: Failed to connect to 127.0.0.1", refusing.Url()},
      {"never answers", 200, kGoodReply, "Eror: Operation timed out", silent.Url()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reply(c.status, c.body);
    // Set before the load because the request goes out with the first frame after it.
    SetWorldTimeEndpoint(c.endpoint.empty() ? server.Url() : c.endpoint);
    WorldTime& clock = LoadMenu();
    RunUntilFetched();
    EXPECT_FALSE(clock.IstimeLoaded);
    ExpectDeviceTime(clock);
    std::vector<std::string> lines = engine::Log::All();
    // Only the start of the line is compared, since the network errors may go on with further
    // details.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(c.logStart, 0) == 0; }))
        << "no line starting with: " << c.logStart << "\nlog: " << ::testing::PrintToString(lines);
    EXPECT_FALSE(Logged("Success."));
  }
}

TEST_F(WorldTimeTest, RepliesOutOfRangeOrGoingBackAreIgnoredAndTheClockKeepsItsTrustedTime) {
  struct Case {
    const char* datetime;
    const char* why;
  };
  // These dates are readable, unlike 30 February above, and fail by range alone.
  // 2101-01-01T00:00:00 is the first second after 2100 and 2019-12-31T23:59:59 the last before
  // 2020.
  const Case cases[] = {
      {"9999-12-31T23:59:59+00:00", "it is dated after 2100"},
      {"2101-01-01T00:00:00+00:00", "it is dated after 2100"},
      {"0000-01-01T00:00:00+00:00", "it is dated before 2020"},
      {"2019-12-31T23:59:59+00:00", "it is dated before 2020"},
  };
  // None of these replies is believed, so every new clock stays on device time and the 2024 reply
  // below has no earlier one to be measured against.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.datetime);
    Reply(200, std::string(R"({"datetime":")") + c.datetime + R"("})");
    WorldTime& clock = LoadMenu();
    RunUntilFetched();
    EXPECT_FALSE(clock.IstimeLoaded);
    ExpectDeviceTime(clock);
    EXPECT_TRUE(Logged(std::string("World time: the reply's datetime \"") + c.datetime + "\" is ignored: " + c.why +
                       "; the clock keeps its last trusted time"))
        << ::testing::PrintToString(engine::Log::All());
  }

  // Once a reply was believed, an earlier one leaves the clock on the
  // believed time, run on since.
  Reply(200, R"({"datetime":"2024-03-05T10:00:00+00:00"})");
  // This reply, 10:00:00, is believed; 60 s later the believed time stands at 10:01:00, and the
  // next reply says 09:00:00.
  LoadMenu();
  RunUntilFetched();
  Seconds(60);
  Reply(200, R"({"datetime":"2024-03-05T09:00:00+00:00"})");
  WorldTime& clock = LoadMenu();
  RunUntilFetched();
  // The new clock counts as loaded although its own reply was ignored, because it takes over the
  // time believed before.
  EXPECT_TRUE(clock.IstimeLoaded);
  EXPECT_GE(clock.GetCurrentDateTime(), MakeDateTime(2024, 3, 5, 10, 1, 0));
  // The five seconds leave room for the frames that run while the two requests are fetched.
  EXPECT_LT(clock.GetCurrentDateTime(), MakeDateTime(2024, 3, 5, 10, 1, 5));
  // LoadMenu cleared the log, so the first reply's "Success." is no longer in it.
  EXPECT_FALSE(Logged("Success."));
}

TEST_F(WorldTimeTest, AReplyLargerThanTheCapIsCutOffAndLeavesTheClockAlone) {
  // The valid datetime stands first and the 200 KiB of padding after it: even a usable beginning
  // must not be taken from a reply over the 64 KiB cap.
  Reply(200, R"({"datetime":"2024-03-05T10:00:00+00:00","pad":")" + std::string(200 * 1024, 'x') + R"("})");
  WorldTime& clock = LoadMenu();
  RunUntilFetched();
  EXPECT_FALSE(clock.IstimeLoaded);
  EXPECT_TRUE(Logged("Eror: The reply is larger than 64 KiB; it was not read")) << ::testing::PrintToString(engine::Log::All());
}

TEST_F(WorldTimeTest, AnOfflineDeviceMakesNoRequest) {
  // Forced before the load, ahead of the frame that would send the request.
  engine::net::ForceOnline(false);
  WorldTime& clock = LoadMenu();
  RunUntilFetched();
  EXPECT_FALSE(clock.IstimeLoaded);
  EXPECT_TRUE(Logged("Eror: No internet connection"));
  // The log line alone would not prove it; the server's own count shows that nothing arrived.
  EXPECT_EQ(hits, 0);
}

TEST_F(WorldTimeTest, EachMenuLoadBringsANewClockThatRegistersAndFetchesAgain) {
  // A scene with two clocks, to see which of them Instance returns.
  engine.Scenes().Register(2, "Two clocks", [](engine::Scene& s) {
    s.CreateObject("First").AddComponent<WorldTime>();
    s.CreateObject("Second").AddComponent<WorldTime>();
  });
  WorldTime* first = &LoadMenu();
  RunUntilFetched();
  WorldTime* second = &LoadMenu();
  EXPECT_FALSE(second->IstimeLoaded) << "a new clock starts unloaded";
  RunUntilFetched();
  EXPECT_TRUE(second->IstimeLoaded);
  EXPECT_EQ(WorldTime::Instance(), second);
  // One request for each of the two loads: the second clock asks again and does not reuse the
  // first reply.
  EXPECT_EQ(hits, 2);
  (void)first;

  ASSERT_TRUE(engine.Scenes().LoadNow(2));
  EXPECT_EQ(WorldTime::Instance(), Active().Find("First")->GetComponent<WorldTime>()) << "the first clock stays registered";
  ASSERT_TRUE(engine.Scenes().LoadNow(0));
  // Scene 0 has no clock, so leaving must clear the registration, or Instance would point to a
  // destroyed object.
  EXPECT_EQ(WorldTime::Instance(), nullptr);
}

TEST_F(WorldTimeTest, TheConsoleShowsTheLoadedFlagAndTheWorldTime) {
  engine::Console console;
  RegisterWorldTimeCommands(console);
  EXPECT_FALSE(console.Execute("worldtime")["ok"].get<bool>()) << "no clock in the test scene";

  LoadMenu();
  // Only the flag is compared, as the time shown before the reply is device time and differs in
  // each run.
  EXPECT_EQ(console.Execute("worldtime")["loaded"], false);
  RunUntilFetched();
  // The whole answer is compared, so a missing or additional key fails as well.
  EXPECT_EQ(console.Execute("worldtime"),
            (nlohmann::json{{"ok", true}, {"loaded", true}, {"worldTime", "2020-12-31 23:59:59"}}));
}

}  // namespace
}  // namespace daily

// Each test runs in a process of its own (ctest), so each sees libcurl
// before its first load.
#include "engine/net/curl_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_url.h"
#include "engine/net/reachability.h"
#include "local_http_server.h"

namespace engine::net {
namespace {

TEST(CurlLoader, LoadsOnTheFirstRequestNotWhenTheClientIsMade) {
  if (CurlLoaded()) GTEST_SKIP() << "libcurl was loaded by an earlier test in this process";
  net_test::LocalHttpServer server;
  server.server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  server.Start();
  ForceOnline(true);
  HttpClient client;
  client.Poll();
  EXPECT_FALSE(CurlLoaded());
  std::optional<HttpResponse> got;
  client.Get(server.Url() + "/ok", [&got](const HttpResponse& r) { got = r; });
  EXPECT_TRUE(CurlLoaded());
  ASSERT_TRUE(net_test::PollUntil([&] { client.Poll(); }, [&] { return got.has_value(); }));
  EXPECT_EQ(got->body, "hi");
  ForceOnline(std::nullopt);
}

TEST(CurlLoader, WithoutLibcurlRequestsFailAndNothingElseDoes) {
  if (CurlLoaded()) GTEST_SKIP() << "libcurl was loaded by an earlier test in this process";
  Log::SetEcho(false);
  SetCurlLibraryNames({"liblonghaul-no-such-curl.so.4"});
  ForceOnline(true);
  HttpClient client;
  std::optional<HttpResponse> got;
  client.Get("http://127.0.0.1:9/x", [&got](const HttpResponse& r) { got = r; });
  client.Poll();
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->Ok());
  EXPECT_NE(got->error.find("libcurl is not installed"), std::string::npos) << got->error;
  EXPECT_EQ(client.Pending(), 0u);
  EXPECT_TRUE(CheckHttpUrl("https://example.org/time").has_value());
  std::string why;
  EXPECT_FALSE(LoadCurl(&why));
  EXPECT_FALSE(why.empty());
  ForceOnline(std::nullopt);
  Log::SetEcho(true);
}

// A server with a reply at once and one that takes a while.
struct Server {
  Server() {
    local.server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    local.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      res.set_content("late", "text/plain");
    });
    local.Start();
    ForceOnline(true);
  }
  ~Server() { ForceOnline(std::nullopt); }
  net_test::LocalHttpServer local;
};

std::optional<HttpResponse> Fetch(HttpClient& client, const std::string& url) {
  std::optional<HttpResponse> got;
  client.Get(url, [&got](const HttpResponse& r) { got = r; });
  net_test::PollUntil([&] { client.Poll(); }, [&] { return got.has_value(); });
  return got;
}

TEST(CurlLoader, UnloadedWhenNoClientHasARequestUnderWayAndLoadedAgainForTheNext) {
  if (CurlLoaded()) GTEST_SKIP() << "libcurl was loaded by an earlier test in this process";
  Server server;
  HttpClient a, b;
  EXPECT_FALSE(CheckHttpUrl("http://127.0.0.1/x").has_value());
  EXPECT_FALSE(CurlLoaded()) << "checking a URL keeps nothing loaded";

  std::optional<HttpResponse> slow;
  b.Get(server.local.Url() + "/slow", [&slow](const HttpResponse& r) { slow = r; });
  auto quick = Fetch(a, server.local.Url() + "/ok");
  ASSERT_TRUE(quick && quick->Ok());
  EXPECT_TRUE(CurlLoaded()) << "the other client's request is still under way";
  ASSERT_TRUE(net_test::PollUntil([&] { b.Poll(); }, [&] { return slow.has_value(); }));
  EXPECT_EQ(slow->body, "late");
  EXPECT_FALSE(CurlLoaded());

  for (int round = 0; round < 2; ++round) {
    auto again = Fetch(a, server.local.Url() + "/ok");
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->body, "hi") << again->error;
    EXPECT_FALSE(CurlLoaded());
  }
}

TEST(CurlLoader, AnAbandonedRequestKeepsTheLibraryLoaded) {
  if (CurlLoaded()) GTEST_SKIP() << "libcurl was loaded by an earlier test in this process";
  Server server;
  {
    HttpClient client;
    RequestId id = client.Get(server.local.Url() + "/slow", [](const HttpResponse&) {});
    client.Poll();
    client.Cancel(id);
    client.Poll();
    EXPECT_TRUE(CurlLoaded());
    auto later = Fetch(client, server.local.Url() + "/ok");
    ASSERT_TRUE(later && later->Ok());
  }
  EXPECT_TRUE(CurlLoaded());
}

TEST(CurlLoader, APreloadLoadsOnAHelperThreadForTheNextRequest) {
  if (CurlLoaded()) GTEST_SKIP() << "libcurl was loaded by an earlier test in this process";
  Server server;
  PreloadCurl();
  ASSERT_TRUE(net_test::PollUntil([] {}, [] { return CurlLoaded(); }));
  HttpClient client;
  auto got = Fetch(client, server.local.Url() + "/ok");
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->body, "hi") << got->error;
  EXPECT_FALSE(CurlLoaded());
}

}  // namespace
}  // namespace engine::net

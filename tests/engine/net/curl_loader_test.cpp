// Each test runs in a process of its own (ctest), so each sees libcurl
// before its first load.
#include "engine/net/curl_loader.h"

#include <gtest/gtest.h>

#include <optional>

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

}  // namespace
}  // namespace engine::net

#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/http_request.h"
#include "engine/net/reachability.h"
#include "local_http_server.h"

namespace engine::net {
namespace {

using namespace std::chrono_literals;
using net_test::LocalHttpServer;
using net_test::PollUntil;
using net_test::RawPort;

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    server.server.Get("/ok", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits;
      lastMethod = req.method;
      lastBody = req.body;
      res.set_content("hello", "text/plain");
    });
    server.server.Get("/full", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kMaxReplyBytes, 'a'), "text/plain");
    });
    server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kMaxReplyBytes + 1, 'a'), "text/plain");
    });
    // No length announced, and no end.
    server.server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        static const std::string chunk(16 * 1024, 'b');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server.server.Get("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/ok");
    });
    server.Start();
  }
  void TearDown() override {
    ForceOnline(std::nullopt);
    Log::SetEcho(true);
  }

  HttpResponse Fetch(const std::string& url) {
    std::optional<HttpResponse> got;
    client.Get(url, [&got](const HttpResponse& r) { got = r; });
    EXPECT_TRUE(PollUntil([this] { client.Poll(); }, [&got] { return got.has_value(); })) << url;
    return got.value_or(HttpResponse{});
  }

  LocalHttpServer server;
  HttpClient client;
  std::atomic<int> hits{0};
  std::string lastMethod, lastBody;
};

TEST_F(HttpClientTest, ReportsEachOutcomeWithItsErrorText) {
  RawPort refusing(false);
  RawPort silent(true);
  struct Case {
    std::string name, url;
    long status;
    std::string body;
    std::string error;  // a part of the error text; empty: success
  };
  const std::vector<Case> cases = {
      {"success", server.Url() + "/ok", 200, "hello", ""},
      {"server error", server.Url() + "/fail", 500, "", "HTTP error 500 Internal Server Error"},
      {"missing page", server.Url() + "/nothing", 404, "", "HTTP error 404 Not Found"},
      {"reply of exactly the cap", server.Url() + "/full", 200, std::string(kMaxReplyBytes, 'a'), ""},
      {"reply over the cap", server.Url() + "/big", 200, "", "larger than 64 KiB"},
      {"endless reply", server.Url() + "/endless", 200, "", "larger than 64 KiB"},
      {"redirect is not followed", server.Url() + "/moved", 302, "", "HTTP error 302 Found"},
      {"refused connection", refusing.Url() + "/ok", 0, "", "onnect"},
      {"server that never answers", silent.Url() + "/ok", 0, "", "timed out"},
      {"other scheme", "file:///etc/hostname", 0, "", "file"},
      {"not a URL", "not a url at all", 0, "", "URL"},
  };
  client.SetTimeouts({200ms, 400ms});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpResponse r = Fetch(c.url);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    if (c.error.empty())
      EXPECT_TRUE(r.Ok()) << r.error;
    else
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
  EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, SendsAPlainGet) {
  ASSERT_TRUE(Fetch(server.Url() + "/ok").Ok());
  EXPECT_EQ(lastMethod, "GET");
  EXPECT_EQ(lastBody, "");
}

TEST_F(HttpClientTest, AnOfflineDeviceFailsAtOnceWithoutContactingTheServer) {
  ForceOnline(false);
  std::optional<HttpResponse> got;
  client.Get(server.Url() + "/ok", [&got](const HttpResponse& r) { got = r; });
  EXPECT_FALSE(got) << "callbacks run from Poll only";
  client.Poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->error, "No internet connection");
  EXPECT_EQ(hits, 0);
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
  bool cancelledRan = false, otherRan = false;
  RequestId cancelled = client.Get(server.Url() + "/ok", [&](const HttpResponse&) { cancelledRan = true; });
  client.Get(server.Url() + "/ok", [&](const HttpResponse&) { otherRan = true; });
  client.Cancel(cancelled);
  ASSERT_TRUE(PollUntil([this] { client.Poll(); }, [&] { return otherRan; }));
  for (int i = 0; i < 20; ++i) client.Poll();
  EXPECT_FALSE(cancelledRan);
  EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  int ran = 0;
  client.Get(server.Url() + "/ok", [&](const HttpResponse&) {
    ++ran;
    throw std::runtime_error("boom");
  });
  client.Get(server.Url() + "/ok", [&](const HttpResponse&) { ++ran; });
  ASSERT_TRUE(PollUntil([this] { client.Poll(); }, [&] { return ran == 2; }));
  std::vector<std::string> lines = Log::All();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Network callback failed: boom"), lines.end());
}

TEST_F(HttpClientTest, ARequestHandleCancelsWhenDroppedAndOutlivesItsClient) {
  {
    HttpRequest dropped(client, server.Url() + "/ok");
    EXPECT_EQ(client.Pending(), 1u);
  }
  EXPECT_EQ(client.Pending(), 0u);

  auto shortLived = std::make_unique<HttpClient>();
  HttpRequest request(*shortLived, server.Url() + "/ok");
  ASSERT_TRUE(PollUntil([&] { shortLived->Poll(); }, [&] { return request.Done(); }));
  EXPECT_EQ(request.Response().body, "hello");
  HttpRequest orphan(*shortLived, server.Url() + "/ok");
  shortLived.reset();
  EXPECT_FALSE(orphan.Done());  // and its destructor has nothing to cancel
}

}  // namespace
}  // namespace engine::net

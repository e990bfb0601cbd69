#include "engine/net/http_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "../core/engine_fixture.h"
#include "local_http_server.h"

namespace engine::net {
namespace {

class HttpServiceTest : public test::EngineTest {
 protected:
  HttpServiceTest() {
    engine.Scenes().Register(1, "Other", [](Scene&) {});
    server.server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    server.Start();
  }
  net_test::LocalHttpServer server;
};

TEST_F(HttpServiceTest, TheFrameLoopCompletesSceneRequestsOnTheMainThread) {
  std::optional<std::thread::id> calledOn;
  std::string body;
  SceneHttp(Active()).Get(server.Url() + "/ok", [&](const HttpResponse& r) {
    calledOn = std::this_thread::get_id();
    body = r.body;
  });
  ASSERT_TRUE(net_test::PollUntil([this] { Frames(1); }, [&] { return calledOn.has_value(); }));
  EXPECT_EQ(*calledOn, std::this_thread::get_id());
  EXPECT_EQ(body, "hi");
}

TEST_F(HttpServiceTest, ARequestEndsUnansweredWithItsScene) {
  net_test::RawPort silent(true);
  bool called = false;
  SceneHttp(Active()).Get(silent.Url() + "/ok", [&](const HttpResponse&) { called = true; });
  Frames(3);
  ASSERT_TRUE(engine.Scenes().LoadNow(1));
  Frames(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(Active().FindService<HttpService>(), nullptr);
}

}  // namespace
}  // namespace engine::net

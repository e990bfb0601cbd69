// One GET whose answer a routine can wait for. The request is cancelled when
// the handle goes away first, so a routine stopped with its component leaves
// nothing behind:
//
//   engine::net::HttpRequest request(engine::net::SceneHttp(*GetScene()), url);
//   engine::WaitUntil replied{[&request] { return request.Done(); }};
//   co_await replied;
//   if (request.Response().Ok()) ...
#pragma once

#include <memory>
#include <string>

#include "engine/net/http_client.h"

namespace engine::net {

class HttpRequest {
 public:
  HttpRequest(HttpClient& client, const std::string& url);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool Done() const { return state_->done; }
  // The answer once Done(); before that, an empty response.
  const HttpResponse& Response() const { return state_->response; }

 private:
  struct State {
    bool done = false;
    HttpResponse response;
  };
  std::shared_ptr<State> state_;
  std::weak_ptr<HttpClient::Impl> client_;
  RequestId id_ = 0;
};

}  // namespace engine::net

/*
 * Keeps the answer in a State shared by handle and callback, and reaches the client through a weak
 * pointer, so either may go first.
 */
#include "engine/net/http_request.h"

namespace engine::net {

HttpRequest::HttpRequest(HttpClient& client, const std::string& url)
    : state_(std::make_shared<State>()), client_(client.impl_) {
  id_ = client.Get(url, [state = state_](const HttpResponse& response) {
    state->response = response;
    state->done = true;
  });
}

HttpRequest::~HttpRequest() {
  if (state_->done) return;
  if (auto client = client_.lock()) HttpClient::Cancel(*client, id_);
}

}  // namespace engine::net

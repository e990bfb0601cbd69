// One request to the world-time service, decoded. The clock and the daily
// calendar ask through AskWorldTime (ask_world_time.h), which runs one of
// these and judges its reply.
//
// The request runs on the scene's HTTP client and is cancelled if the
// handle goes away first.
#pragma once

#include <optional>
#include <string>

#include "daily/time_data.h"
#include "engine/core/scene.h"
#include "engine/net/http_request.h"

namespace daily {

struct WorldTimeReply {
  // Set when the request failed (no connection, time-out, an HTTP error
  // status): the request's error text.
  std::string requestError;
  // Set when a reply came but is not a JSON object: what is wrong with it.
  std::string replyError;
  // The decoded reply, when there is one.
  std::optional<TimeData> timeData;
};

class WorldTimeRequest {
 public:
  // GET of the configured WorldTimeApiUrl() on the scene's HTTP client.
  explicit WorldTimeRequest(engine::Scene& scene);
  WorldTimeRequest(engine::net::HttpClient& client, const std::string& url);

  bool Done() const { return request_.Done(); }
  // The outcome, once Done().
  WorldTimeReply Reply() const;

 private:
  engine::net::HttpRequest request_;
};

}  // namespace daily

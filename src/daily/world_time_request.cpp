/*
 * Sends one request and turns its response into a request error, a decoding error or decoded data.
 */
#include "daily/world_time_request.h"

#include "daily/world_time_endpoint.h"
#include "engine/net/http_service.h"

namespace daily {

WorldTimeRequest::WorldTimeRequest(engine::Scene& scene)
    : WorldTimeRequest(engine::net::SceneHttp(scene), WorldTimeApiUrl()) {}

WorldTimeRequest::WorldTimeRequest(engine::net::HttpClient& client, const std::string& url) : request_(client, url) {}

// The body is decoded again on each call, so keep the result rather than asking twice.
WorldTimeReply WorldTimeRequest::Reply() const {
  WorldTimeReply reply;
  const engine::net::HttpResponse& response = request_.Response();
  // A failed request returns before decoding, so an HTTP error page is not reported as bad JSON.
  if (!response.Ok()) {
    reply.requestError = response.error;
    return reply;
  }
  reply.timeData = DecodeTimeData(response.body, reply.replyError);
  return reply;
}

}  // namespace daily

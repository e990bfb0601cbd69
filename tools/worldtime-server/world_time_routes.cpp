/*
 * Answers each request with a reply made for the moment it arrives.
 */
#include "world_time_routes.h"

#include "world_time_reply.h"

namespace worldtime_server {

void AddWorldTimeRoutes(httplib::Server& server, const ServerOptions& options) {
  // Options are captured by copy, so the handler can outlive the caller's.
  server.Get("/api/ip", [options](const httplib::Request& request, httplib::Response& response) {
    auto moment = AnswerTime(options, std::chrono::system_clock::now());
    response.set_content(MakeWorldTimeReply(moment, request.remote_addr).dump(), "application/json");
  });
}

}  // namespace worldtime_server

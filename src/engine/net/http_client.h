// HTTP GET requests on a non-blocking transfer engine. Nothing here blocks:
// Get() queues a request, and Poll(), called once per frame, moves every
// transfer along and runs the callbacks of those that ended, on the calling
// (main) thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::net {

// How long a request may take. A request that has not connected within
// `connect`, or not finished within `total`, ends with an error.
struct HttpTimeouts {
  std::chrono::milliseconds connect{3000};
  std::chrono::milliseconds total{5000};
};

// The most a reply's body may hold. A longer reply is cut off while it
// arrives: the request ends with an error and nothing of the body is kept.
inline constexpr size_t kMaxReplyBytes = 64 * 1024;

struct HttpResponse {
  long status = 0;    // the HTTP status; 0 when no reply arrived
  std::string body;
  std::string error;  // why the request failed; empty on success
  bool Ok() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using RequestId = uint64_t;  // zero means "none"

class HttpRequest;

class HttpClient {
 public:
  HttpClient();
  // Drops every request still under way; their callbacks never run.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Applies to requests started afterwards.
  void SetTimeouts(HttpTimeouts timeouts);
  HttpTimeouts Timeouts() const;

  // Starts a GET of an http or https URL, without a body or extra headers.
  // `done` runs exactly once from a later Poll(), unless the request is
  // cancelled: with the body on a 2xx status, otherwise with `error` set
  // (device offline, malformed URL, no connection, time-out, an HTTP error
  // status such as "HTTP error 500 Internal Server Error", a reply longer
  // than kMaxReplyBytes).
  RequestId Get(const std::string& url, HttpCallback done);
  // The request's callback will not run. Unknown or finished ids are ignored.
  void Cancel(RequestId id);

  // Moves the transfers along without waiting and runs the callbacks of the
  // requests that ended. A callback that throws is logged; the rest still run.
  void Poll();
  // Requests whose callback has not run yet.
  size_t Pending() const;

 private:
  friend class HttpRequest;
  struct Impl;
  static void Cancel(Impl& impl, RequestId id);
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine::net

// Servers for network tests, all on 127.0.0.1 with a port the system picks,
// each stopping when it goes out of scope.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "raw_port.h"

namespace net_test {

// An HTTP server: add routes to `server`, then Start().
class LocalHttpServer {
 public:
  ~LocalHttpServer() {
    if (thread_.joinable()) {
      server.stop();
      thread_.join();
    }
  }
  void Start() {
    // One request per connection: a client's idle connection then never
    // holds up stopping the server.
    server.set_keep_alive_max_count(1);
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    // stop() only works once the accept loop runs.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  httplib::Server server;

 private:
  int port_ = 0;
  std::thread thread_;
};

// Runs `poll` until `done` holds; gives up after a long while so that a
// broken client fails the test instead of hanging it.
template <typename Poll, typename Done>
bool PollUntil(Poll poll, Done done) {
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace net_test

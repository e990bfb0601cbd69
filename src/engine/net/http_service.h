// The HTTP client of a scene, polled by the frame loop at the end of every
// frame while its scene is active. Requests of a scene end with it: when the
// scene is discarded, whatever is still under way is dropped unanswered.
#pragma once

#include "engine/core/scene.h"
#include "engine/net/http_client.h"

namespace engine::net {

class HttpService : public SceneService {
 public:
  HttpClient& Client() { return client_; }
  void OnFrameEnd() override { client_.Poll(); }

 private:
  HttpClient client_;
};

// The scene's client, created on first use.
inline HttpClient& SceneHttp(Scene& scene) { return scene.Service<HttpService>().Client(); }

}  // namespace engine::net

// A list of handlers called in order. A handler that throws is logged and
// the rest still run.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  size_t ListenerCount() const { return handlers_.size(); }
  // `where` names the component in the log if a handler throws.
  void Invoke(const Component* where, Args... args) const {
    // Handlers may add listeners while running; call a snapshot.
    std::vector<Handler> snapshot = handlers_;
    for (auto& h : snapshot) Engine::Guarded(where, "Event handler", [&] { h(args...); });
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine

// A fresh engine on a virtual clock, with one live scene to put objects in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(clock) {
    Log::SetEcho(false);
    Log::Clear();
    engine.Scenes().Register(0, "Test", [](Scene&) {});
    engine.Scenes().LoadNow(0);
  }
  ~EngineTest() override { Log::SetEcho(true); }

  Scene& Active() { return *engine.Scenes().Active(); }
  // Runs frames of 1/60 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(1.0 / 60.0);
      engine.Frame();
    }
  }
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

  std::vector<std::string> j;  // the recorders' journal; outlives the engine
  VirtualClock clock;
  Engine engine;
};

// Records every hook into a shared journal as "name:hook".
class Recorder : public Component {
 public:
  Recorder(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
  void OnCreated() override { journal.push_back(name + ":created"); }
  void OnEnabled() override { journal.push_back(name + ":enabled"); }
  void OnStarted() override { journal.push_back(name + ":started"); }
  void OnUpdate() override {
    if (logUpdates) journal.push_back(name + ":update");
  }
  void OnDisabled() override { journal.push_back(name + ":disabled"); }
  void OnDestroyed() override { journal.push_back(name + ":destroyed"); }
  std::string name;
  std::vector<std::string>& journal;
  bool logUpdates = false;
};

}  // namespace engine::test

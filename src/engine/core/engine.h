// The engine: time, the frame loop, routines, scenes and the deferred
// destruction of objects. One engine exists at a time; Engine::Current()
// reaches it from anywhere on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"

namespace engine {

// The physics step every engine starts with, in seconds of game time.
inline constexpr double kDefaultFixedStep = 1.0 / 60.0;

struct TimeState {
  double gameTime = 0;       // seconds of game time since start
  double realTime = 0;       // seconds of real time since start, unaffected by the time scale
  double deltaTime = 0;      // this frame's game time
  double realDeltaTime = 0;  // this frame's real time
  double timeScale = 1;
  double fixedStep = kDefaultFixedStep;  // physics step, in game time
  int maxFixedStepsPerFrame = 8;
  double maxFrameSeconds = 0.25;  // a longer frame (a hitch) counts as this much
  // Reasons game time stands still whatever the time scale (TimeHold bits):
  // while any is set, frames run on real time only and physics does not step.
  unsigned holds = 0;
  uint64_t frame = 0;
  double fixedAccumulator = 0;
  bool inFixedStep = false;
};

class Engine {
 public:
  explicit Engine(Clock& clock);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // Runs one frame with the real time elapsed since the previous one.
  void Frame();
  // How many live components the last frame went over, and how many of them
  // run each physics step and each frame.
  size_t FrameComponentCount() const { return frameComponents_.size(); }
  size_t FixedStepComponentCount() const { return fixedList_.size(); }
  size_t UpdateComponentCount() const { return updateList_.size(); }
  // Runs one frame of exactly `realSeconds` (the clock is not read).
  void Step(double realSeconds);
  // Real seconds from the last frame until the first timed routine wait
  // (game or real seconds) ends; 0 while a scene loads or a routine waits
  // for the next frame; infinity when none waits on a time. An idle window
  // loop sleeps no longer than this, so a timed step (a scene switch after a
  // pause, a blinking marker) and each step of a load come on time, not a
  // slow frame late.
  double SecondsToNextTimedWake() const;

  TimeState& Time() { return time_; }
  const TimeState& Time() const { return time_; }
  Clock& GetClock() { return clock_; }
  SceneManager& Scenes() { return scenes_; }
  Templates& GetTemplates() { return templates_; }

  // Routines, owned by components.
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(Component& owner, RoutineId id);
  void StopRoutines(Component& owner);
  size_t RunningRoutines() const;

  void DestroyLater(GameObject& object);
  // Drops pending destructions of a scene that is being discarded whole.
  void ForgetPending(const Scene& scene);

  // Runs a hook; an exception is logged with where it happened and the frame goes on.
  static void Guard(const Component* where, const char* hook, const std::function<void()>& body);
  template <typename F>
  static void Guarded(const Component* where, const char* hook, F&& body) {
    try {
      body();
    } catch (const std::exception& e) {
      ReportFailure(where, hook, e.what());
    } catch (...) {
      ReportFailure(where, hook, "unknown exception");
    }
  }
  static void ReportFailure(const Component* where, const char* hook, const char* what);

  // Called at the end of every frame, after destruction (the renderer, the console).
  void AddFrameEndListener(std::function<void()> listener);

 private:
  struct RoutineEntry {
    RoutineId id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    bool running = false;
    bool finished = false;
  };
  void Resume(RoutineEntry& entry);
  bool Ready(const RoutineEntry& entry) const;
  void Finish(RoutineEntry& entry);
  void ResumeRoutines();
  void FlushDestroyed();
  void CollectComponents();
  void FixedSteps();

  Clock& clock_;
  double lastClock_ = 0;
  TimeState time_;
  SceneManager scenes_;
  Templates templates_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  RoutineId nextRoutineId_ = 1;
  std::vector<GameObject*> pendingDestroy_;
  // The live components in tree order, and those of them that take part in
  // each phase.
  std::vector<Component*> frameComponents_, startList_, fixedList_, updateList_, lateList_;
  std::uint64_t collectedVersion_ = ~std::uint64_t{0};
  std::vector<GameObject*> collectedRoots_, collectRoots_, collectStack_;
  std::vector<SceneService*> stepServices_;  // reused each physics step
  std::vector<std::function<void()>> frameEndListeners_;
};

// Why game time may stand still: the player cannot see the game.
enum class TimeHold : unsigned { AdOnScreen = 1, WindowHidden = 2 };

// Shorthands for game code.
namespace time {
double GameTime();
double RealTime();
double DeltaTime();
double TimeScale();
void SetTimeScale(double scale);
// Sets or clears one reason for game time to stand still.
void SetHeld(TimeHold reason, bool held);
bool Held();
uint64_t FrameCount();
// The physics step, in game time; the default step while no engine runs.
double FixedStep();
}  // namespace time

}  // namespace engine

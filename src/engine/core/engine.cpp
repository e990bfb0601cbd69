/*
 * Drives the game one frame at a time. Step advances the clocks, runs the due physics steps, then
 * starts and updates components, resumes routines, runs late updates, frees destroyed objects,
 * advances scenes and calls the frame end listeners. The phases work from component lists that
 * CollectComponents rebuilds only when the tree or the roots changed. Hooks and routine steps may
 * throw: the failure is logged and the frame goes on. The single live engine is held in gCurrent,
 * which the free functions read.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}

namespace detail {
// These helpers answer 0 without an engine, where time::GameTime and its like throw through
// Engine::Current.
double CurrentGameTime() { return gCurrent ? gCurrent->Time().gameTime : 0; }
double CurrentRealTime() { return gCurrent ? gCurrent->Time().realTime : 0; }
uint64_t CurrentFrame() { return gCurrent ? gCurrent->Time().frame : 0; }
}  // namespace detail

// Reading the clock here makes the first Frame measure from construction, not from the clock's own
// zero.
Engine::Engine(Clock& clock) : clock_(clock), lastClock_(clock.Now()) {
  if (gCurrent) throw std::logic_error("only one engine may exist at a time");
  gCurrent = this;
}

Engine::~Engine() {
  // Scenes go first, while gCurrent is still set, because destroy hooks reach the engine to stop
  // their routines. Coroutine handles do not free themselves, so the ones left are destroyed by
  // hand.
  scenes_.UnloadAll();
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  gCurrent = nullptr;
}

Engine& Engine::Current() {
  if (!gCurrent) throw std::logic_error("no engine exists");
  return *gCurrent;
}

bool Engine::Exists() { return gCurrent != nullptr; }

void Engine::ReportFailure(const Component* where, const char* hook, const char* what) {
  // The path is logged only for an object that belongs to a scene; otherwise the short form is
  // used.
  if (where && where->Object().GetScene())
    Log::Error("{} of {} on '{}' failed: {}", hook, where->TypeName(), where->Object().Path(), what);
  else
    Log::Error("{} failed: {}", hook, what);
}

void Engine::Guard(const Component* where, const char* hook, const std::function<void()>& body) {
  Guarded(where, hook, body);
}

void Engine::AddFrameEndListener(std::function<void()> listener) {
  frameEndListeners_.push_back(std::move(listener));
}

void Engine::Frame() {
  double now = clock_.Now();
  double dt = now - lastClock_;
  lastClock_ = now;
  Step(dt);
}

void Engine::CollectComponents() {
  // The list stands while nothing was added, removed, enabled, disabled or
  // moved in the tree: most frames walk no objects at all.
  collectRoots_.clear();
  scenes_.Roots(collectRoots_);
  // Both the version and the root list must match the last collection before the old lists may be
  // reused.
  if (detail::treeVersion == collectedVersion_ && collectRoots_ == collectedRoots_) return;
  collectedVersion_ = detail::treeVersion;
  collectedRoots_ = collectRoots_;
  frameComponents_.clear();
  std::vector<GameObject*>& stack = collectStack_;
  stack.clear();
  const std::vector<GameObject*>& roots = collectRoots_;
  // Pushing in reverse makes the stack pop in tree order: with roots A and B and a child C of A,
  // the visit goes A, C, B.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Skipping an object also skips its subtree, since its children are never pushed.
    if (!o->activeSelf_ || o->destroyed_) continue;
    for (auto& c : o->components_)
      if (c->live_) frameComponents_.push_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  startList_.clear();
  fixedList_.clear();
  updateList_.clear();
  lateList_.clear();
  for (Component* c : frameComponents_) {
    if (!c->started_) startList_.push_back(c);
    if (!(c->idle_ & Component::kNoFixedStep)) fixedList_.push_back(c);
    if (!(c->idle_ & Component::kNoUpdate)) updateList_.push_back(c);
    if (!(c->idle_ & Component::kNoLateUpdate)) lateList_.push_back(c);
  }
}

void Engine::FixedSteps() {
  time_.fixedAccumulator += time_.deltaTime;
  int steps = 0;
  while (time_.fixedAccumulator + 1e-9 >= time_.fixedStep) {
    if (steps == time_.maxFixedStepsPerFrame) {
      // Too far behind: drop the rest rather than spiral.
      time_.fixedAccumulator = 0;
      break;
    }
    time_.fixedAccumulator -= time_.fixedStep;
    ++steps;
    time_.inFixedStep = true;
    // Collected again for each step, as the previous step's hooks may have changed the tree.
    CollectComponents();
    for (Component* c : fixedList_)
      if (c->live_ && !(c->idle_ & Component::kNoFixedStep)) Guarded(c, "OnFixedStep", [&] { c->OnFixedStep(); });
    std::vector<SceneService*>& services = stepServices_;
    // The services are copied, persistent scene first, so a hook that alters a scene's own list
    // cannot disturb the loop.
    services.assign(scenes_.Persistent().Services().begin(), scenes_.Persistent().Services().end());
    if (Scene* active = scenes_.Active())
      services.insert(services.end(), active->Services().begin(), active->Services().end());
    for (SceneService* s : services) Guarded(nullptr, "Fixed step service", [&] { s->OnFixedStep(time_.fixedStep); });
    time_.inFixedStep = false;
  }
}

// Real time takes the full duration, while game time takes the capped one multiplied by the scale.
// By default a one second hitch at scale 2 adds 1 to realTime and 0.5 to gameTime. Any hold makes
// deltaTime 0, but the frame still counts and its phases still run.
void Engine::Step(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  time_.realDeltaTime = realSeconds;
  time_.realTime += realSeconds;
  double frameSeconds = std::min(realSeconds, time_.maxFrameSeconds);
  time_.deltaTime = time_.holds ? 0.0 : frameSeconds * time_.timeScale;
  time_.gameTime += time_.deltaTime;
  ++time_.frame;

  FixedSteps();

  CollectComponents();
  // All starts come before the first update, so an update can rely on the other listed components
  // having had their turn to start.
  for (Component* c : startList_) c->RunStart();
  // The lists may be reused next frame, so started components must leave this one; those that did
  // not start stay and are tried again.
  std::erase_if(startList_, [](const Component* c) { return c->started_; });
  for (Component* c : updateList_)
    if (c->live_ && c->started_ && !(c->idle_ & Component::kNoUpdate)) Guarded(c, "OnUpdate", [&] { c->OnUpdate(); });
  ResumeRoutines();
  for (Component* c : lateList_)
    if (c->live_ && c->started_ && !(c->idle_ & Component::kNoLateUpdate))
      Guarded(c, "OnLateUpdate", [&] { c->OnLateUpdate(); });

  // Freeing waits until the component phases are over because their lists hold raw pointers.
  // Detaching the objects bumps the tree version, which forces a rebuild before the lists are
  // walked again.
  FlushDestroyed();
  scenes_.Advance();
  if (Scene* active = scenes_.Active())
    for (SceneService* s : active->Services()) Guarded(nullptr, "Frame end service", [&] { s->OnFrameEnd(); });
  for (auto& listener : frameEndListeners_) Guarded(nullptr, "Frame end", listener);
}

// ---- Routines ----

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->handle = routine.Release();
  entry->owner = &owner;
  if (!entry->handle) return 0;
  // Entries are held by pointer, so this reference survives routines_ growing when the first step
  // starts another routine.
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  RoutineId id = ref.id;
  Resume(ref);
  return id;
}

void Engine::Resume(RoutineEntry& entry) {
  // While this is set, Finish only marks the entry. Destroying a coroutine from inside its own
  // running step would be undefined behaviour, so the check after resume does it instead.
  entry.running = true;
  entry.handle.resume();
  entry.running = false;
  auto& promise = entry.handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      ReportFailure(entry.owner, "Routine step", e.what());
    } catch (...) {
      ReportFailure(entry.owner, "Routine step", "unknown exception");
    }
    Finish(entry);
    return;
  }
  if (entry.finished || entry.handle.done()) Finish(entry);
}

void Engine::Finish(RoutineEntry& entry) {
  entry.finished = true;
  if (entry.running) return;  // destroyed once its current step returns
  if (entry.handle) {
    entry.handle.destroy();
    entry.handle = {};
  }
}

bool Engine::Ready(const RoutineEntry& entry) const {
  const auto& p = entry.handle.promise();
  using W = Routine::promise_type::Wait;
  switch (p.wait) {
    case W::None: return true;
    // The tolerance lets a wait end on the intended frame even when summed frame times fall just
    // short of the target.
    case W::GameSeconds: return time_.gameTime + 1e-9 >= p.until;
    case W::RealSeconds: return time_.realTime + 1e-9 >= p.until;
    case W::Frame: return time_.frame >= p.frame;
    case W::Until: {
      bool ok = false;
      // A condition that throws is logged and leaves ok false, so it is tried again next frame. A
      // missing condition counts as met.
      Guarded(entry.owner, "Routine condition", [&] { ok = !p.condition || (*p.condition)(); });
      return ok;
    }
  }
  return true;
}

// Game waits are converted to real time: 1 game second left at scale 0.5 is 2 real seconds. They
// are ignored while time is held or the scale is 0, as they cannot end then. Waits on a condition
// do not count either. An overdue wait gives 0.
double Engine::SecondsToNextTimedWake() const {
  if (scenes_.Loading()) return 0;
  double soonest = std::numeric_limits<double>::infinity();
  using W = Routine::promise_type::Wait;
  for (const auto& e : routines_) {
    if (e->finished || !e->handle) continue;
    const auto& p = e->handle.promise();
    if (p.wait == W::Frame) return 0;
    if (p.wait == W::RealSeconds) {
      soonest = std::min(soonest, p.until - time_.realTime);
    } else if (p.wait == W::GameSeconds && !time_.holds && time_.timeScale > 0) {
      soonest = std::min(soonest, (p.until - time_.gameTime) / time_.timeScale);
    }
  }
  return std::max(0.0, soonest);
}

void Engine::ResumeRoutines() {
  // Routines started during this pass are in the list too; index access stays valid.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.finished || !e.handle) continue;
    if (!Ready(e)) continue;
    if (e.finished) continue;  // a condition stopped it
    Resume(e);
  }
  // Entries are removed only after the pass, so the indices above stay valid.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](auto& e) { return e->finished && !e->handle; }),
                  routines_.end());
}

void Engine::StopRoutine(Component& owner, RoutineId id) {
  // The owner must match too, so a component cannot stop another's routine by its id.
  for (auto& e : routines_)
    if (e->id == id && e->owner == &owner && !e->finished) Finish(*e);
}

void Engine::StopRoutines(Component& owner) {
  for (auto& e : routines_)
    if (e->owner == &owner && !e->finished) Finish(*e);
}

size_t Engine::RunningRoutines() const {
  size_t n = 0;
  for (auto& e : routines_)
    if (!e->finished) ++n;
  return n;
}

// ---- Destruction ----

void Engine::DestroyLater(GameObject& object) {
  // Marking takes effect at once, so lookups skip the object; its memory stays until
  // FlushDestroyed.
  object.MarkDestroyed();
  pendingDestroy_.push_back(&object);
}

// Must run before the scene frees its objects, or the queue would keep dangling pointers.
void Engine::ForgetPending(const Scene& scene) {
  pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [&](GameObject* o) { return o->GetScene() == &scene; }),
                        pendingDestroy_.end());
}

void Engine::FlushDestroyed() {
  // Destroy hooks may queue more objects, so this repeats until the queue stays empty. The swap
  // keeps those additions out of the batch being walked.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> pending;
    pending.swap(pendingDestroy_);
    // Only the topmost of each destroyed subtree is handled; its descendants go with it.
    std::vector<GameObject*> tops;
    for (GameObject* o : pending)
      if (!o->parent_ || !o->parent_->destroyed_) tops.push_back(o);
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    // Hooks run for the whole batch before anything is freed, so they can still reach other
    // objects that are going away.
    for (GameObject* o : tops) {
      if (o->ActiveInHierarchy()) o->ApplyActivation(false);
      o->RunDestroyHooks();
    }
    for (GameObject* o : tops) {
      std::unique_ptr<GameObject> owned = o->DetachFromParent();
      owned.reset();
    }
  }
}

// ---- Shorthands ----

namespace time {
double GameTime() { return Engine::Current().Time().gameTime; }
double RealTime() { return Engine::Current().Time().realTime; }
double DeltaTime() { return Engine::Current().Time().deltaTime; }
double TimeScale() { return Engine::Current().Time().timeScale; }
void SetTimeScale(double scale) { Engine::Current().Time().timeScale = scale < 0 ? 0 : scale; }
void SetHeld(TimeHold reason, bool held) {
  if (!Engine::Exists()) return;
  unsigned& holds = Engine::Current().Time().holds;
  // Each reason is its own bit: with both set holds is 3, and clearing AdOnScreen leaves 2, so
  // time stays still until the window hold is cleared too.
  holds = held ? holds | unsigned(reason) : holds & ~unsigned(reason);
}
bool Held() { return Engine::Exists() && Engine::Current().Time().holds != 0; }
uint64_t FrameCount() { return Engine::Current().Time().frame; }
double FixedStep() { return Engine::Exists() ? Engine::Current().Time().fixedStep : kDefaultFixedStep; }
}  // namespace time

}  // namespace engine

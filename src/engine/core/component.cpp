/*
 * Moves a component through its lifecycle with a few flags: created_ and started_ let their hooks
 * run once, and live_ is set while it is enabled on an active object. Activate and Deactivate
 * change live_ before calling the hook; routines are accepted only while it is set and are stopped
 * when it clears.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

Component::~Component() {
  // A component can be destroyed when the engine no longer exists, so that is checked first.
  if (Engine::Exists()) Engine::Current().StopRoutines(*this);
}

Scene* Component::GetScene() const { return object_ ? object_->GetScene() : nullptr; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  detail::TreeChanged();  // whatever is drawn from it changes, live or not
  if (!object_ || destroyed_) return;
  if (enabled && object_->ActiveInHierarchy())
    Activate();
  else if (!enabled)
    Deactivate();
}

void Component::Activate() {
  if (destroyed_) return;
  if (!created_) {
    // Creation comes before the enabled check below, so a disabled component on an active object
    // still gets OnCreated.
    created_ = true;
    Engine::Guarded(this, "OnCreated", [&] { OnCreated(); });
    // OnCreated may have hidden its own object.
    if (!object_->ActiveInHierarchy()) return;
  }
  if (!enabled_ || live_) return;
  // Set before the hook so that OnEnabled can already start routines.
  live_ = true;
  detail::TreeChanged();
  Engine::Guarded(this, "OnEnabled", [&] { OnEnabled(); });
}

void Component::Deactivate() {
  if (!live_) return;
  live_ = false;
  detail::TreeChanged();
  // Routines stop before the hook, and as live_ is already false, OnDisabled cannot start new
  // ones.
  if (Engine::Exists()) Engine::Current().StopRoutines(*this);
  Engine::Guarded(this, "OnDisabled", [&] { OnDisabled(); });
}

void Component::OnUpdate() {
  idle_ |= kNoUpdate;
  detail::TreeChanged();
}
void Component::OnLateUpdate() {
  idle_ |= kNoLateUpdate;
  detail::TreeChanged();
}
void Component::OnFixedStep() {
  idle_ |= kNoFixedStep;
  detail::TreeChanged();
}

void Component::RunStart() {
  if (started_ || !live_) return;
  started_ = true;
  Engine::Guarded(this, "OnStarted", [&] { OnStarted(); });
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!live_) {
    Log::Warning("A routine of {} on '{}' was not started: the component is not active",
                 TypeName(), object_ ? object_->Path() : "?");
    return 0;
  }
  return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (id && Engine::Exists()) Engine::Current().StopRoutine(*this, id);
}

void Component::StopAllRoutines() {
  if (Engine::Exists()) Engine::Current().StopRoutines(*this);
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? demangled.get() : mangled;
}

void Component::Describe(nlohmann::json&) const {}

}  // namespace engine

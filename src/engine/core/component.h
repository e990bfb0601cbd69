// Components: behaviour attached to a scene object, with the lifecycle hooks
// the frame loop calls.
//
// Order: OnCreated once, when the object is first active in the hierarchy of
// a live scene; OnEnabled each time it becomes active and enabled; OnStarted
// once, at the beginning of the first frame after that; then each frame
// OnUpdate, the routines, OnLateUpdate; OnFixedStep each physics step;
// OnDisabled when it becomes inactive (every routine it owns stops there);
// OnDestroyed when its object is destroyed or its scene unloaded.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Scene;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& Object() const { return *object_; }
  Scene* GetScene() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy of a live scene.
  bool IsActiveAndEnabled() const { return live_; }

  // Runs the routine now until its first wait; the frame loop resumes it
  // afterwards. Refused (0) when the component is not active and enabled.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // The component's class name, for the log.
  std::string TypeName() const;
  // Adds what the console's `tree` shows of this component.
  virtual void Describe(nlohmann::json& out) const;

  // Lifecycle hooks.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  // A component that does not override one of these is left out of that
  // phase once the default has run: the engine learns it from the call.
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnFixedStep();
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  // Physics notifications, with the other body's object.
  virtual void OnTriggerEntered(GameObject& /*other*/) {}
  virtual void OnTriggerExited(GameObject& /*other*/) {}
  virtual void OnCollisionEntered(GameObject& /*other*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  void Activate();
  void Deactivate();
  void RunStart();

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  enum : unsigned char { kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedStep = 4 };
  unsigned char idle_ = 0;
};

}  // namespace engine

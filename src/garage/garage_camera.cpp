/*
 * Moves the camera between named views. `SetTrigger` looks up a view and starts a glide,
 * `OnUpdate` advances it each frame, and `Snap` jumps without one. Both ways of moving end in
 * `Place`, which keeps `current_` in step with the object, so a trigger fired in mid-glide starts
 * from the point reached.
 */
#include "garage/garage_camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace garage {

void GarageCamera::AddView(const std::string& name, CameraView view) { views_[name] = view; }

void GarageCamera::AddTrigger(const std::string& trigger, const std::string& view) { triggers_[trigger] = view; }

int GarageCamera::TimesFired(const std::string& name) const {
  return int(std::count(fired_.begin(), fired_.end(), name));
}

void GarageCamera::SetTrigger(const std::string& name) {
  // Recorded before the lookup, so `TimesFired` counts unknown triggers too.
  fired_.push_back(name);
  auto t = triggers_.find(name);
  if (t == triggers_.end()) {
    engine::Log::Warning("Garage camera has no trigger '{}'", name);
    return;
  }
  auto v = views_.find(t->second);
  if (v == views_.end()) return;
  // Glide the eye and the point looked at from wherever they are now.
  from_ = current_;
  to_ = v->second;
  view_ = t->second;
  elapsed_ = 0;
  gliding_ = true;
}

void GarageCamera::Snap(const std::string& view) {
  auto v = views_.find(view);
  if (v == views_.end()) return;
  view_ = view;
  // A glide still running would pull the camera away again on the next update.
  gliding_ = false;
  Place(v->second.position, v->second.lookAt);
}

// Takes effect only if the starting view has been added by now.
void GarageCamera::OnCreated() { Snap(view_); }

void GarageCamera::OnUpdate() {
  if (!gliding_) return;
  elapsed_ += float(engine::Engine::Current().Time().realDeltaTime);
  // A glide time of zero or less arrives on the first update.
  float t = glideSeconds > 0 ? std::min(1.0f, elapsed_ / glideSeconds) : 1.0f;
  // Eases in and out: 0.15 s into a 0.6 s glide, t is 0.25 and e about 0.16; halfway, both are
  // 0.5.
  float e = t * t * (3 - 2 * t);
  Place(from_.position + (to_.position - from_.position) * e, from_.lookAt + (to_.lookAt - from_.lookAt) * e);
  if (t >= 1) gliding_ = false;
}

void GarageCamera::Place(engine::Vec3 position, engine::Vec3 lookAt) {
  current_ = {position, lookAt};
  Object().SetLocalPosition(position);
  engine::Vec3 dir = lookAt - position;
  // Two nearly equal points give no usable direction, so the old rotation stays.
  if (dir.Length() > 1e-4f) Object().SetLocalRotation(engine::Quat::LookRotation(dir.Normalized()));
}

void GarageCamera::Describe(nlohmann::json& out) const {
  out["animator"] = {{"fired", fired_}, {"view", view_}, {"playing", gliding_}};
}

}  // namespace garage

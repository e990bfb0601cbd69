/*
 * Moves, fades or scales a widget by writing to its RectTransform. SetTrigger and SetBool pick a
 * transition and hand it to Play, which applies the first step at once; OnUpdate then advances it
 * until it ends. There is a single playing slot, so a new transition replaces a running one, and
 * properties it doesn't touch stay where the old one left them.
 */
#include "engine/ui/animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Animator::AddTrigger(const std::string& name, Transition transition) { triggers_[name] = transition; }

void Animator::AddBool(const std::string& name, Transition whenTrue, Transition whenFalse) {
  boolTransitions_[name] = {whenTrue, whenFalse};
  // Unlike the transitions above, a value already held under this name is kept.
  bools_.emplace(name, false);
}

void Animator::SetTrigger(const std::string& name) {
  fired_.push_back(name);
  auto it = triggers_.find(name);
  if (it == triggers_.end()) {
    Log::Warning("Animator on '{}' has no trigger '{}'", Object().Path(), name);
    return;
  }
  Play(it->second);
}

void Animator::SetBool(const std::string& name, bool value) {
  auto it = boolTransitions_.find(name);
  if (it == boolTransitions_.end()) {
    Log::Warning("Animator on '{}' has no bool '{}'", Object().Path(), name);
    bools_[name] = value;
    return;
  }
  bool& current = bools_[name];
  // Only a change plays. A newly added bool is false, so setting it to false first does nothing.
  if (current == value) return;
  current = value;
  Play(value ? it->second.first : it->second.second);
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::TimesFired(const std::string& name) const {
  return int(std::count(fired_.begin(), fired_.end(), name));
}

void Animator::Play(const Transition& t) {
  playing_ = t;
  last_ = t.motion;
  // Taken before Apply changes the offset, so MoveTo starts from wherever the widget is now.
  if (auto* rt = Object().GetComponent<RectTransform>()) moveFrom_ = rt->animOffset;
  elapsed_ = 0;
  // With no duration the transition jumps straight to its end, which also keeps zero out of the
  // division in OnUpdate.
  Apply(t.seconds > 0 ? 0.0f : 1.0f);
  if (t.seconds <= 0) playing_ = {};
}

void Animator::OnUpdate() {
  if (!Playing()) return;
  elapsed_ += float(Engine::Current().Time().realDeltaTime);
  float t = std::min(1.0f, elapsed_ / playing_.seconds);
  Apply(t);
  // Cleared only after the last Apply, which still reads the motion from playing_.
  if (t >= 1) playing_ = {};
}

// Maps linear progress to an eased one: t01 = 0.5 gives e = 0.75, so a slide in from the left
// across 400 units stands at -100.
void Animator::Apply(float t01) {
  auto* rt = Object().GetComponent<RectTransform>();
  if (!rt) return;
  // Ease out: fast start, gentle stop.
  float e = 1 - (1 - t01) * (1 - t01);
  Vec2 span{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  if (Canvas* c = FindCanvas(Object())) span = c->Size();
  auto slide = [&](Vec2 from, Vec2 to) { rt->animOffset = from + (to - from) * e; };
  switch (playing_.motion) {
    case Motion::None: break;
    case Motion::SlideInFromLeft: slide({-span.x, 0}, {0, 0}); break;
    case Motion::SlideInFromRight: slide({span.x, 0}, {0, 0}); break;
    case Motion::SlideInFromTop: slide({0, -span.y}, {0, 0}); break;
    case Motion::SlideInFromBottom: slide({0, span.y}, {0, 0}); break;
    case Motion::SlideOutToLeft: slide({0, 0}, {-span.x, 0}); break;
    case Motion::SlideOutToRight: slide({0, 0}, {span.x, 0}); break;
    case Motion::SlideOutToTop: slide({0, 0}, {0, -span.y}); break;
    case Motion::SlideOutToBottom: slide({0, 0}, {0, span.y}); break;
    case Motion::FadeIn: rt->alpha = e; break;
    case Motion::FadeOut: rt->alpha = 1 - e; break;
    case Motion::ScaleIn: rt->animScale = e; break;
    case Motion::ScaleOut: rt->animScale = 1 - e; break;
    case Motion::MoveTo: slide(moveFrom_, playing_.offset); break;
  }
}

void Animator::Describe(nlohmann::json& out) const {
  nlohmann::json a;
  a["fired"] = fired_;
  a["bools"] = bools_;
  a["playing"] = Playing();
  out["animator"] = std::move(a);
}

}  // namespace engine::ui

/*
 * Shows and hides one content object in answer to named triggers and bools, and records what it
 * received. A matching trigger flips the state while a matching bool sets it; both end in Show.
 */
#include "garage/panel_animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/animator.h"

namespace garage {

void PanelAnimator::SetTrigger(const std::string& name) {
  // Recorded even when the name is not the toggle, so TimesFired counts every trigger sent.
  fired_.push_back(name);
  if (!toggleTrigger.empty() && name == toggleTrigger) Show(!in_);
}

void PanelAnimator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
  if (!showBool.empty() && name == showBool) Show(value);
}

// A name never set reads as false.
bool PanelAnimator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int PanelAnimator::TimesFired(const std::string& name) const {
  return int(std::count(fired_.begin(), fired_.end(), name));
}

void PanelAnimator::Show(bool in) {
  // Stored before the content check, so the state is kept even with no content.
  in_ = in;
  if (!content) return;
  // Activation comes first, so the slide starts on a visible object. Hiding plays nothing.
  content->SetActive(in);
  // The panel's own animator, if it has one, plays the slide.
  if (in)
    if (auto* anim = content->GetComponent<engine::ui::Animator>()) anim->SetTrigger("In");
}

void PanelAnimator::Describe(nlohmann::json& out) const {
  out["animator"] = {{"fired", fired_}, {"bools", bools_}, {"in", in_}};
}

}  // namespace garage

// Moves a panel in and out as an animator would: each toggle trigger brings
// it in if it is out and takes it out if it is in; a bool shows it while the
// bool is true. An out panel is hidden, so nothing on it can be pressed.
// Remembers every trigger and bool, like the interface's Animator.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace garage {

class PanelAnimator : public engine::Component {
 public:
  engine::GameObject* content = nullptr;  // the panel moved in and out
  std::string toggleTrigger = "Start";    // empty: no trigger moves it
  std::string showBool;                   // empty: no bool shows it

  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  const std::vector<std::string>& Fired() const { return fired_; }
  int TimesFired(const std::string& name) const;
  // Is the panel in?
  bool In() const { return in_; }

  void Describe(nlohmann::json& out) const override;

 private:
  void Show(bool in);

  bool in_ = false;
  std::vector<std::string> fired_;
  std::map<std::string, bool> bools_;
};

}  // namespace garage

// Drives a widget's authored transitions by named triggers and bools. This
// build keeps only the record of what was asked for (every trigger fired,
// every bool's value), which the console and tests read; the transitions
// themselves come with the renderer.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {

class Animator : public Component {
 public:
  void SetTrigger(const std::string& name) { fired_.push_back(name); }
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  // Every trigger fired, oldest first.
  const std::vector<std::string>& Fired() const { return fired_; }
  int TimesFired(const std::string& name) const {
    int n = 0;
    for (auto& f : fired_) n += f == name;
    return n;
  }

 private:
  std::map<std::string, bool> bools_;
  std::vector<std::string> fired_;
};

}  // namespace engine::ui

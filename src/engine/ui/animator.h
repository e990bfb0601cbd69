// Plays small authored transitions on a widget when a named trigger fires or
// a named bool changes: slide in or out from an edge, fade, scale, move. It
// remembers every trigger fired and every bool's value, so the console and
// tests can read what the game asked for. Runs on real time, so panels shown
// while the game is paused still animate.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

enum class Motion {
  None,
  SlideInFromLeft, SlideInFromRight, SlideInFromTop, SlideInFromBottom,
  SlideOutToLeft, SlideOutToRight, SlideOutToTop, SlideOutToBottom,
  FadeIn, FadeOut,
  ScaleIn, ScaleOut,  // from 0 to full size, and back
  MoveTo,             // to `offset` from the laid-out place
};

struct Transition {
  Motion motion = Motion::None;
  float seconds = 0.3f;
  Vec2 offset{0, 0};  // MoveTo only
};

class Animator : public Component {
 public:
  // Authoring.
  void AddTrigger(const std::string& name, Transition transition);
  void AddBool(const std::string& name, Transition whenTrue, Transition whenFalse);

  // Driving. An unknown name is remembered and logged; nothing plays.
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);

  bool GetBool(const std::string& name) const;
  // Every trigger fired, oldest first.
  const std::vector<std::string>& Fired() const { return fired_; }
  int TimesFired(const std::string& name) const;
  bool Playing() const { return playing_.motion != Motion::None; }
  // The transition that played last (Motion::None before any).
  Motion LastMotion() const { return last_; }

  void OnUpdate() override;
  void Describe(nlohmann::json& out) const override;

 private:
  void Play(const Transition& t);
  void Apply(float t01);

  std::map<std::string, Transition> triggers_;
  std::map<std::string, std::pair<Transition, Transition>> boolTransitions_;
  std::map<std::string, bool> bools_;
  std::vector<std::string> fired_;
  Transition playing_;
  Motion last_ = Motion::None;
  float elapsed_ = 0;
  Vec2 moveFrom_{0, 0};
};

}  // namespace engine::ui

/*
 * Lets console commands drive buttons, input fields and sliders. Each handler resolves its target
 * to a shown object, checks for the component it needs, acts through the widget's own method and
 * replies in JSON. A failed step throws `CommandError`, so a command never reports success for
 * something it could not do.
 */
#include "engine/ui/ui_commands.h"

#include <nlohmann/json.hpp>

#include "engine/core/core_commands.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

bool HasText(const GameObject& o, const std::string& label) {
  // Hidden branches are cut off here, so a label that is not on display never matches.
  if (!o.ActiveInHierarchy()) return false;
  if (auto* t = o.GetComponent<Text>(); t && t->Shown() == label) return true;
  for (auto& c : o.Children())
    if (HasText(*c, label)) return true;
  return false;
}

GameObject* FindButtonByText(GameObject& o, const std::string& label) {
  if (!o.ActiveInHierarchy() || o.IsDestroyed()) return nullptr;
  // A parent is tested before its children, and its label may sit at any depth below it. The
  // search returns the button's object, not the label's.
  if (auto* b = o.GetComponent<Button>(); b && b->Pressable() && HasText(o, label)) return &o;
  for (auto& c : o.Children())
    if (GameObject* found = FindButtonByText(*c, label)) return found;
  return nullptr;
}

GameObject& RequireShown(Engine& engine, const std::string& target) {
  GameObject* o = ResolveTarget(engine, target);
  if (!o) {
    // A label search returns null for a hidden or unpressable button as well as for a missing one,
    // hence the wider message.
    if (target.rfind("text:", 0) == 0)
      throw CommandError("no shown, pressable button labelled '" + target.substr(5) + "'");
    throw CommandError("no object at '" + target + "'");
  }
  // Label searches skip hidden objects already; this check matters for targets given by path.
  if (!o->ActiveInHierarchy()) throw CommandError("'" + o->Path() + "' is hidden");
  return *o;
}

}  // namespace

GameObject* ResolveTarget(Engine& engine, const std::string& target) {
  if (target.rfind("text:", 0) == 0) {
    std::string label = target.substr(5);
    std::vector<GameObject*> roots;
    engine.Scenes().Roots(roots);
    for (GameObject* r : roots)
      if (GameObject* found = FindButtonByText(*r, label)) return found;
    return nullptr;
  }
  return FindByPath(engine, target);
}

void RegisterUiCommands(Console& console, Engine& engine) {
  // The handlers hold `engine` by reference, so it must outlive their registration.
  console.Register("click", "click TARGET", [&engine](const CommandArgs& a) {
    std::string target = a.Rest(0, "TARGET");
    GameObject& o = RequireShown(engine, target);
    auto* button = o.GetComponent<Button>();
    if (!button) throw CommandError("'" + o.Path() + "' is not a button");
    if (!button->Pressable()) throw CommandError("'" + o.Path() + "' is not interactable");
    button->Press();
    return nlohmann::json{{"clicked", o.Path()}};
  });

  console.Register("type", "type TARGET TEXT", [&engine](const CommandArgs& a) {
    std::string target = a.Word(0, "TARGET");
    // With no second argument the field is given an empty string.
    std::string text = a.Count() > 1 ? a.Rest(1, "TEXT") : "";
    GameObject& o = RequireShown(engine, target);
    auto* field = o.GetComponent<InputField>();
    if (!field) throw CommandError("'" + o.Path() + "' is not an input field");
    if (!field->Type(text)) throw CommandError("'" + o.Path() + "' is not interactable");
    return nlohmann::json{{"typed", o.Path()}, {"text", field->Value()}};
  });

  console.Register("slide", "slide TARGET VALUE", [&engine](const CommandArgs& a) {
    a.ExpectAtMost(2, "slide TARGET VALUE");
    std::string target = a.Word(0, "TARGET");
    double value = a.Number(1, "VALUE");
    GameObject& o = RequireShown(engine, target);
    auto* slider = o.GetComponent<Slider>();
    if (!slider) throw CommandError("'" + o.Path() + "' is not a slider");
    // `Slide` also refuses when the slider is inactive or disabled, and that gets the same
    // message.
    if (!slider->Slide(float(value))) throw CommandError("'" + o.Path() + "' is not interactable");
    // The reply holds the clamped value: asking for 5 on a slider from 0 to 1 reports 1.
    return nlohmann::json{{"slid", o.Path()}, {"value", slider->Value()}};
  });
}

}  // namespace engine::ui

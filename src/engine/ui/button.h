// A pressable widget. A press reaches the click handlers only while the
// button is enabled, interactable and shown. Its image is tinted by its
// state: normal, hover, pressed, disabled. The keyboard's focus (Tab, the
// arrow keys) is drawn as a ring round it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/watched.h"

namespace engine::ui {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

struct ButtonTints {
  Color normal = Color::White();
  Color hover = Color::Rgb(230, 230, 230);
  Color pressed = Color::Rgb(190, 190, 190);
  Color disabled = Color::Rgb(140, 140, 140, 200);
  Color For(ButtonState s) const;
  bool operator==(const ButtonTints&) const = default;
};

class Button : public Component {
 public:
  Event<> onClick;
  Watched<ButtonTints> tints;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Can a pointer press it now?
  bool Pressable() const { return interactable_ && IsActiveAndEnabled(); }
  // Presses it as a pointer would; false (nothing happens) when not pressable.
  bool Press();

  ButtonState State() const;
  // Set by the event system as the pointer moves over and holds the button.
  void SetHovered(bool v) { hovered_ = v; }
  void SetHeld(bool v) { held_ = v; }
  // Set by the event system while the keyboard's focus is on the button.
  void SetKeyFocused(bool v) { keyFocused_ = v; }
  bool KeyFocused() const { return keyFocused_; }

  void Describe(nlohmann::json& out) const override;

 private:
  Watched<bool> interactable_ = true;
  Watched<bool> hovered_ = false;
  Watched<bool> held_ = false;
  Watched<bool> keyFocused_ = false;
};

}  // namespace engine::ui

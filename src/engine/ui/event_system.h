// Routes pointer, touch and keyboard input to the interface: a press goes to
// the topmost interactable widget under it, a button clicks when released
// over itself, a slider follows the pointer while held, a pointer target
// (held buttons, the steering wheel) follows it until it lets go, an input
// field takes focus and then the typed text. Every pointer (the mouse, each
// finger) has its own press, hold and release. Coordinates are window pixels.
#pragma once

#include <map>
#include <optional>
#include <vector>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine::ui {

class Button;
class Canvas;
class InputField;
class PointerTarget;
class Slider;
struct FocusStop;

// The keys the interface reads: editing keys go to the focused input field.
// Tab / Shift+Tab move the keyboard's focus between the text fields and the
// buttons a pointer could press (see FocusStops); while a button has it, the
// arrow keys move it to the nearest button that way and Enter or Space press
// it. Without a focused button, Escape and Enter press the topmost panel's
// back and main buttons (see PanelKeys). A pointer press drops the focus.
enum class EditKey { Backspace, Delete, Enter, Escape, Tab, BackTab, Left, Right, Up, Down, Home, End, Space };

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // The window's size; canvases are fitted to it.
  void SetWindowSize(int width, int height);
  int WindowWidth() const { return width_; }
  int WindowHeight() const { return height_; }

  static constexpr long long kMouse = -1;  // the mouse's pointer; fingers have their own ids

  // Returns true when the interface took the event (the game should not).
  bool PointerMoved(Vec2 point, long long pointer = kMouse);
  bool PointerPressed(Vec2 point, long long pointer = kMouse);
  // A finger lifted leaves nothing hovered; a mouse button released does.
  bool PointerReleased(Vec2 point, bool touch = false, long long pointer = kMouse);
  // Lets go of everything every pointer holds (the window lost focus).
  void ReleaseAll();
  void TextTyped(const std::string& utf8);
  // Returns true when the interface used the key.
  bool KeyPressed(EditKey key);

  // The input field being edited (platforms show the on-screen keyboard).
  InputField* Focused();
  // The button the keyboard's focus is on, while it is still shown.
  Button* KeyFocus();
  bool WantsTextInput() { return Focused() != nullptr; }

 private:
  // Pointers to widgets are checked against the live tree before each use:
  // a scene load may have destroyed them since.
  template <typename T>
  T* Live(T* widget);
  void UpdateHover(Vec2 point);
  void DragSlider(Slider& slider, Vec2 point);
  bool MoveFocus(bool forward);
  bool MoveKeyFocus(EditKey arrow);
  bool PressKeyFocus();
  void SetKeyFocus(Button* button, const FocusStop* at = nullptr);
  void FocusOn(const FocusStop& stop);
  std::optional<size_t> WhereFocusWas(const std::vector<FocusStop>& stops);

  Engine& engine_;
  int width_ = 1920, height_ = 1080;
  // What one pointer holds from its press to its release.
  struct Held {
    Button* button = nullptr;
    Slider* slider = nullptr;
    Component* target = nullptr;  // a PointerTarget
  };
  PointerTarget* LiveTarget(Component* target);
  void LetGo(long long pointer, const Held& held);
  Button* hovered_ = nullptr;
  std::map<long long, Held> held_;
  InputField* focused_ = nullptr;
  Button* keyFocus_ = nullptr;
  // Where the keyboard's focus was last put, so that it can go on from there
  // when its button goes away.
  struct {
    Canvas* canvas = nullptr;
    Vec2 centre;
  } lastFocus_;
};

}  // namespace engine::ui

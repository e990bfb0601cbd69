// Routes pointer, touch and keyboard input to the interface: a press goes to
// the topmost interactable widget under it, a button clicks when released
// over itself, a slider follows the pointer while held, an input field takes
// focus and then the typed text. Coordinates are window pixels.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine::ui {

class Button;
class InputField;
class Slider;

// The keys the interface reads: editing keys go to the focused input field;
// without one, Escape and Enter press the topmost panel's back and main
// buttons (see PanelKeys), and Tab / Shift+Tab move between input fields.
enum class EditKey { Backspace, Delete, Enter, Escape, Tab, BackTab, Left, Right, Home, End };

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // The window's size; canvases are fitted to it.
  void SetWindowSize(int width, int height);
  int WindowWidth() const { return width_; }
  int WindowHeight() const { return height_; }

  // Returns true when the interface took the event (the game should not).
  bool PointerMoved(Vec2 point);
  bool PointerPressed(Vec2 point);
  // A finger lifted leaves nothing hovered; a mouse button released does.
  bool PointerReleased(Vec2 point, bool touch = false);
  void TextTyped(const std::string& utf8);
  // Returns true when the interface used the key.
  bool KeyPressed(EditKey key);

  // The input field being edited (platforms show the on-screen keyboard).
  InputField* Focused();
  bool WantsTextInput() { return Focused() != nullptr; }

 private:
  // Pointers to widgets are checked against the live tree before each use:
  // a scene load may have destroyed them since.
  template <typename T>
  T* Live(T* widget);
  void UpdateHover(Vec2 point);
  void DragSlider(Slider& slider, Vec2 point);
  bool MoveFocus(bool forward);

  Engine& engine_;
  int width_ = 1920, height_ = 1080;
  Button* hovered_ = nullptr;
  Button* held_ = nullptr;
  Slider* dragged_ = nullptr;
  InputField* focused_ = nullptr;
};

}  // namespace engine::ui

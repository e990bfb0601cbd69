// Where the keyboard's focus can go: the text fields and the buttons a
// pointer could press now, of the topmost canvas that has any. A widget
// counts when it is pressable or editable, shown, and a point of it is not
// covered by another widget (a dialog or tour box over a panel hides the
// panel's buttons and fields from the keyboard as it does from the mouse).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine::ui {

class Button;
class Canvas;
class InputField;

struct FocusStop {
  Button* button = nullptr;
  InputField* field = nullptr;
  Vec2 centre;  // in window pixels
  Canvas* canvas = nullptr;
  bool tabOnly = false;  // under a TabOnlyFocus
};

// Marks a subtree whose buttons the keyboard's focus reaches by Tab alone: a
// focus that goes on from a panel that closed, or the arrows looking for
// where the focus was, pass them by. For controls whose keys are the game's
// own (a driving HUD, where the arrows steer and Enter couples a trailer).
class TabOnlyFocus : public Component {};

// The stops in tree order (the order Tab walks).
std::vector<FocusStop> FocusStops(Engine& engine, int windowWidth, int windowHeight);

enum class FocusDirection { Left, Right, Up, Down };

// The stop nearest `stops[from]` in the direction, favouring ones in line
// with it; `from` itself when there is none that way.
size_t StopInDirection(const std::vector<FocusStop>& stops, size_t from, FocusDirection direction);

// The stop whose centre is nearest `point` (stops must not be empty). With
// `skipTabOnly`, only stops outside a TabOnlyFocus count; none of those gives
// stops.size().
size_t NearestStop(const std::vector<FocusStop>& stops, Vec2 point, bool skipTabOnly = false);

}  // namespace engine::ui

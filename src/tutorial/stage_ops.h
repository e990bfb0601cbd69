// Small null-safe helpers the stage records use to show, hide and move the
// screen parts they were given. A part that was not filled is skipped.
#pragma once

#include <cstddef>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace tutorial {

void Show(engine::GameObject* object);
void Hide(engine::GameObject* object);
// Whether the button reacts to presses.
void SetPressable(engine::ui::Button* button, bool value);
// The same for the button carried by `object`.
void SetPressable(engine::GameObject* object, bool value);
void MoveToSibling(engine::GameObject* object, size_t index);
// Scales the object on every axis; on the interface that is its drawn size.
void ScaleTo(engine::GameObject* object, float scale);
// Moves the object to a local position; on the interface, y up as in the
// world, so a negative y moves a box down the screen.
void MoveTo(engine::GameObject* object, engine::Vec3 local);

}  // namespace tutorial

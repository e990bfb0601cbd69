// Shorthands for the screen builders: create a canvas, panels, labels and
// buttons with their layout in one call.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine::ui {

GameObject& CreateCanvas(Scene& scene, const std::string& name, int sortOrder = 0);
// A panel filling its parent.
GameObject& CreatePanel(GameObject& parent, const std::string& name, Color color);
// A panel of fixed size at an anchor of its parent.
GameObject& CreateBox(GameObject& parent, const std::string& name, Color color, Vec2 anchor, Vec2 offset,
                      Vec2 size);
Text& CreateText(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                 Vec2 anchor, Vec2 offset, Vec2 size, Color color = Color::White());
// A button with a label child named "Text".
Button& CreateButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                     Vec2 offset, Vec2 size, std::function<void()> onClick = {},
                     Color color = Color::Rgb(40, 110, 200));
// A button that acts while held, with the same face.
HoldButton& CreateHoldButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                             Vec2 offset, Vec2 size, Color color = Color::Rgb(40, 110, 200));
InputField& CreateInputField(GameObject& parent, const std::string& name, const std::string& placeholder,
                             Vec2 anchor, Vec2 offset, Vec2 size, size_t characterLimit = 0);
Slider& CreateSlider(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size);

}  // namespace engine::ui

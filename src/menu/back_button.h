// The back button every full-screen menu has at its top left.
#pragma once

#include "engine/core/game_object.h"

namespace engine::ui {
class Button;
}

namespace menu {

// A back button at the top left of `panel` that hides it and shows `home`;
// Escape presses it while the panel is the topmost one showing.
engine::ui::Button& CreateBackButton(engine::GameObject& panel, engine::GameObject& home);

}  // namespace menu

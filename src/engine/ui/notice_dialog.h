// The one look of every notice in the game: a shade over the screen, a red
// box with a title, a line of text and an OK button that closes it. Escape
// and Enter press OK.
#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace engine::ui {

// Builds the notice hidden, under `parent`: `NAME` (the shade), `NAME/Box`,
// `Box/Title`, `Box/Text`, `Box/Ok`. Show it with SetActive(true).
GameObject& CreateNoticeDialog(GameObject& parent, const std::string& name, const std::string& title,
                               const std::string& text);

}  // namespace engine::ui

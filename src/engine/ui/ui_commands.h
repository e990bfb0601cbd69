// Console commands that act on the interface as a pointer would: click,
// type, slide.
#pragma once

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace engine::ui {

class Button;

void RegisterUiCommands(Console& console, Engine& engine);

// TARGET is a path of object names from a root, or "text:LABEL": the first
// active, pressable button in tree order whose own or a descendant's shown
// text equals LABEL. nullptr if nothing matches.
GameObject* ResolveTarget(Engine& engine, const std::string& target);

}  // namespace engine::ui

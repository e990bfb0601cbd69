// The engine's own console commands: wait, frames, scene, tree, find, log,
// quit, help.
#pragma once

#include <functional>

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace engine {

// Runs one frame of the given real seconds (advancing the virtual clock,
// drawing when a renderer is attached).
using FrameRunner = std::function<void(double realSeconds)>;

void RegisterCoreCommands(Console& console, Engine& engine, FrameRunner runFrame);

// The console's description of one object: path, active, and what its
// components add (text, interactable, fill, value...).
nlohmann::json DescribeObject(const GameObject& object);

// Resolves a console target: a path of names from a root.
GameObject* FindByPath(Engine& engine, std::string_view path);

}  // namespace engine

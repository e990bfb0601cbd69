// Builds the settings panel, opened over the home hub.
#pragma once

#include "engine/core/game_object.h"

namespace home {

class SettingManager;

// A hidden panel "Settings" under `canvas`.
SettingManager& BuildSettingPanel(engine::GameObject& canvas);

}  // namespace home

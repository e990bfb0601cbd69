// Builds the profile panel: both picture choosers, the three inputs, the
// save button and the error notice.
#pragma once

#include "engine/core/game_object.h"

namespace data {
class GameResource;
}

namespace home {

class SelectPanelManager;

// A hidden panel "SelectInfo" under `canvas`; saving a first profile shows
// `homePanel`.
SelectPanelManager& BuildSelectPanel(engine::GameObject& canvas, engine::GameObject& homePanel,
                                     const data::GameResource& resource);

}  // namespace home

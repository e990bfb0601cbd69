// The mid-trip tutorial panel: dims the trip's interface and brings each
// gauge and map in turn above the dimming.
#pragma once

#include "tutorial/game_play_mid.h"
#include "tutorial/tutorial_panel_builder.h"

namespace tutorial {

// `gauges` names the interface's nodes (fields as in GamePlayMid); they must
// be children of `hud`, and the big map a child of `hud`'s parent. The
// panel is made the last child of `hud`, and the nodes' present places are
// taken as their authored ones.
TutorialPanel BuildTripMidTutorial(engine::GameObject& hud, const GamePlayMid& gauges,
                                  const data::LearingResource& texts);

}  // namespace tutorial

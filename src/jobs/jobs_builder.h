// Builds the job board: the profile strip, four job cards, paging, the
// who-drives panel, the "no internet" banner and the loading panel.
#pragma once

#include "engine/core/game_object.h"

namespace data {
class GameResource;
}

namespace jobs {

class JobsControl;

// A hidden panel "Jobs" under `canvas`. Its back button and a hand-over to a
// driver show `homePanel` again.
JobsControl& BuildJobsPanel(engine::GameObject& canvas, engine::GameObject& homePanel,
                            const data::GameResource& resource);

}  // namespace jobs

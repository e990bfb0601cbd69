// Builds the company card, opened over the home hub.
#pragma once

#include "engine/core/game_object.h"

namespace data {
class GameResource;
}

namespace home {

class CompanyControl;

// A hidden panel "Company" under `canvas`; its edit button opens `selectInfoPanel`.
CompanyControl& BuildCompanyPanel(engine::GameObject& canvas, engine::GameObject& selectInfoPanel,
                                  const data::GameResource& resource);

}  // namespace home

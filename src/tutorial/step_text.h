// Which tutorial text a step of a stage shows; nullptr where the step keeps
// the text it had.
#pragma once

#include <cstdint>
#include <string>

#include "data/tutorial_stage.h"
#include "data/learing_resource.h"

namespace tutorial {

const std::string* StepText(const data::LearingResource& texts, Sceene sceene, int32_t step);

// The last step of a stage: the one after its last text, which ends it.
int32_t LastStep(Sceene sceene);

}  // namespace tutorial

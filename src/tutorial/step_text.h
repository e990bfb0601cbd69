// Which tutorial text a step of a stage shows; nullptr where the step keeps
// the text it had.
#pragma once

#include <cstdint>
#include <string>

#include "data/learning_resource.h"
#include "data/tutorial_stage.h"

namespace tutorial {

const std::string* StepText(const data::LearingResource& texts, Sceene stage, int32_t step);

// The last step of a stage: the one after its last text, which ends it.
int32_t LastStep(Sceene stage);

}  // namespace tutorial

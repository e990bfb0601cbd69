// The hire and dismiss marks of the agency's cards and details button: a
// green disc with a plus, a red disc with a cross.
#pragma once

#include "data/sprite.h"

namespace drivers {

data::Sprite HireMark();
data::Sprite DismissMark();

}  // namespace drivers

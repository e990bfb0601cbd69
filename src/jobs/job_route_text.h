// What a job card says of the road: where the job starts and ends and how
// far it drives, e.g. "Berlin → Prague · 14 km".
#pragma once

#include <string>

#include "data/mission.h"

namespace jobs {

std::string JobRouteText(const data::Mission& mission);

}  // namespace jobs

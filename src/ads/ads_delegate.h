// The follow-up a requesting screen leaves in the ad controller: no
// arguments, no result. Empty means "nothing to call".
#pragma once

#include <functional>

namespace ads {

using AdsDelegete = std::function<void()>;

}  // namespace ads

// The ad unit identifiers of this build (set with the CMake cache variables
// LONGHAUL_AD_UNIT_REWARDED and LONGHAUL_AD_UNIT_INTERSTITIAL).
#pragma once

#include <string>

namespace ads {

const std::string& RewardedAdUnitId();
const std::string& InterstitialAdUnitId();

}  // namespace ads

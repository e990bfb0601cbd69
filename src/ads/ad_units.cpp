/*
 * Turns the two identifiers supplied as build macros into strings created on first use, and stops
 * compilation when either macro is not defined.
 */
#include "ads/ad_units.h"

#ifndef LONGHAUL_AD_UNIT_REWARDED
#error "LONGHAUL_AD_UNIT_REWARDED must be set by the build"
#endif
#ifndef LONGHAUL_AD_UNIT_INTERSTITIAL
#error "LONGHAUL_AD_UNIT_INTERSTITIAL must be set by the build"
#endif

namespace ads {

const std::string& RewardedAdUnitId() {
  static const std::string id = LONGHAUL_AD_UNIT_REWARDED;
  return id;
}

const std::string& InterstitialAdUnitId() {
  static const std::string id = LONGHAUL_AD_UNIT_INTERSTITIAL;
  return id;
}

}  // namespace ads

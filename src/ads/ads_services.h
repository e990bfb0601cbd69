// The process-wide services an ad controller is built with: the host (money,
// sound setting, master volume) and the ad SDK. The game installs them once,
// before any scene that holds a controller is built; tests install their own.
#pragma once

#include "ads/ad_sdk.h"
#include "ads/ads_host.h"

namespace ads {

struct AdsServices {
  AdsHost* host = nullptr;
  AdSdk* sdk = nullptr;
};

// Both must outlive every controller built while they are installed.
void InstallAdsServices(AdsHost& host, AdSdk& sdk);
void RemoveAdsServices();
// Throws std::logic_error naming the missing service when none is installed.
AdsServices RequireAdsServices();

}  // namespace ads

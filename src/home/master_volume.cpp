#include "home/master_volume.h"

#include <stdexcept>

#include "ads/ads_services.h"

namespace home {
namespace {

ads::AdsHost* Sink() {
  try {
    return ads::RequireAdsServices().host;
  } catch (const std::logic_error&) {
    return nullptr;  // tests that build screens without the ad services
  }
}

}  // namespace

void SetMasterVolume(float volume) {
  if (ads::AdsHost* sink = Sink()) sink->SetMasterVolume(volume);
}

float MasterVolume() {
  ads::AdsHost* sink = Sink();
  return sink ? sink->MasterVolume() : 1.0f;
}

}  // namespace home

/*
 * Keeps one process-wide pair of pointers, without owning what they point to.
 */
#include "ads/ads_services.h"

#include <stdexcept>

namespace ads {
namespace {
AdsServices& Installed() {
  static AdsServices services;
  return services;
}
}  // namespace

void InstallAdsServices(AdsHost& host, AdSdk& sdk) { Installed() = AdsServices{&host, &sdk}; }

void RemoveAdsServices() { Installed() = AdsServices{}; }

AdsServices RequireAdsServices() {
  const AdsServices& s = Installed();
  if (!s.host || !s.sdk)
    throw std::logic_error("no ad services are installed: call ads::InstallAdsServices before building the ad controller");
  // Returned as a copy, so a later install or removal does not change services already handed out.
  return s;
}

}  // namespace ads

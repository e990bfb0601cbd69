/*
 * Creates the controller's object and component; the services are fetched first, so that missing
 * ones throw before the scene gains an object.
 */
#include "ads/ads_controller_builder.h"

#include "ads/ad_units.h"
#include "ads/ads_controller.h"
#include "ads/ads_services.h"

namespace ads {

AdsControler& BuildAdsController(engine::Scene& scene) {
  AdsServices services = RequireAdsServices();
  engine::GameObject& object = scene.CreateObject("AdsControler");
  return object.AddComponent<AdsControler>(*services.host, *services.sdk, RewardedAdUnitId(),
                                           InterstitialAdUnitId());
}

}  // namespace ads

// The console's `ads` command: what the house ad network does with loads
// (fill, nofill), what the player does with ads (watch, close), the
// controller's state, and requests as a screen would make them (reward,
// transition).
#pragma once

#include "ads/ads_host.h"
#include "ads/house_ad_network.h"
#include "engine/core/console.h"

namespace ads {

void RegisterAdsCommands(engine::Console& console, HouseAdNetwork& network, AdsHost& host);

}  // namespace ads

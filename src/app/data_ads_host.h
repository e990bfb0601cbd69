// The ad controller's view of the game: money and the sound setting from the
// player data, and the master audio volume.
#pragma once

#include "ads/ads_host.h"

namespace app {

class DataAdsHost final : public ads::AdsHost {
 public:
  float Money() const override;
  void SetMoney(float money) override;
  float Sound() const override;
  float MasterVolume() const override;
  void SetMasterVolume(float volume) override;
};

}  // namespace app

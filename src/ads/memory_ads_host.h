// An AdsHost that keeps everything in memory: for tests, and for the game
// until its player data is wired in.
#pragma once

#include "ads/ads_host.h"

namespace ads {

class MemoryAdsHost final : public AdsHost {
 public:
  float Money() const override { return money_; }
  void SetMoney(float money) override {
    money_ = money;
    ++moneyWrites_;
  }
  float Sound() const override { return sound_; }
  void SetSound(float sound) { sound_ = sound; }
  float MasterVolume() const override { return masterVolume_; }
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }

  // How often the money was stored.
  int MoneyWrites() const { return moneyWrites_; }

 private:
  float money_ = 0;
  float sound_ = 1;
  float masterVolume_ = 1;
  int moneyWrites_ = 0;
};

}  // namespace ads

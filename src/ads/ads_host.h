// What the ad controller needs from the rest of the game: the player's stored
// money and sound setting, and the engine's master audio volume. The game
// passes an implementation backed by its player data; tests use
// MemoryAdsHost.
#pragma once

namespace ads {

class AdsHost {
 public:
  virtual ~AdsHost() = default;

  // The stored money.
  virtual float Money() const = 0;
  // Stores the money at once.
  virtual void SetMoney(float money) = 0;
  // The stored sound setting, 0..1.
  virtual float Sound() const = 0;
  // The engine's master audio volume, 0..1.
  virtual float MasterVolume() const = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace ads

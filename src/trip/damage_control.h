// Truck and trailer health of one trip, 100 each at the start. Each setter
// runs the trip controller's health check and vibrates the device once.
#pragma once

namespace trip {

class GameManager;

class DamageControl {
 public:
  explicit DamageControl(GameManager* owner = nullptr) : owner_(owner) {}

  float TruckHealt() const { return truckHealt; }
  void SetTruckHealt(float value);
  float TrailerHealt() const { return trailerHealt; }
  void SetTrailerHealt(float value);
  float TruckHealtProgress() const { return truckHealtProgress; }
  void SetTruckHealtProgress(float value) { truckHealtProgress = value; }
  float TrailerHealtProgress() const { return trailerHealtProgress; }
  void SetTrailerHealtProgress(float value) { trailerHealtProgress = value; }

 private:
  float truckHealt = 100;
  float trailerHealt = 100;
  float truckHealtProgress = 0;
  float trailerHealtProgress = 0;
  GameManager* owner_;
};

}  // namespace trip

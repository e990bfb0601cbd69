// The traffic of one route variant: made the first time the variant's `car`
// node is shown, so a trip builds only the cars of its own route. Cars keep
// to their lanes, a few hundred metres apart, each at its own speed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace trip {

class RouteTraffic : public engine::Component {
 public:
  explicit RouteTraffic(std::vector<std::vector<engine::Vec3>> lanes, int seed = 0)
      : lanes_(std::move(lanes)), seed_(seed) {}

  static constexpr float kSpacing = 220;  // metres of lane per car
  static constexpr int kMaxPerLane = 14;

  bool Spawned() const { return spawned_; }
  int CarCount() const { return cars_; }

  void OnEnabled() override;

 private:
  void Spawn();
  std::vector<std::vector<engine::Vec3>> lanes_;
  int seed_;
  bool spawned_ = false;
  int cars_ = 0;
};

// A traffic car's drawn body and kinematic body under `parent`; `kind` picks
// a saloon, a van or a small lorry, `tint` its paint.
engine::GameObject& BuildTrafficCarModel(engine::GameObject& parent, const std::string& name, int kind, float tint);

}  // namespace trip

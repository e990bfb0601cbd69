// A vehicle's lamps on its model: headlamps, tail lamps (which are also the
// brake lamps) and the indicators light (drawn unlit, bright) when their
// lamp is on and show a dim lens when off; the headlamps' beams are spot
// lights on the road ahead. Each frame the lamps follow `state`.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/spot_light.h"
#include "vehicle/dashboard.h"

namespace vehicle {

struct LampsState {
  bool headlights = false;
  bool braking = false;
  bool left = false;   // the left indicator is lit at this moment
  bool right = false;
  bool operator==(const LampsState&) const = default;
};

// The lamps a dashboard shows: indicators blink at 1.25 Hz on real time.
LampsState LampsFromDashboard(const Dashboard& dashboard, bool braking, double realSeconds);

class VehicleLamps : public engine::Component {
 public:
  enum class Role { Head, Tail, IndicatorLeft, IndicatorRight };

  // The lamp's colour when lit is the renderer's colour now.
  void Add(Role role, engine::graphics::MeshRenderer& lamp);
  void AddBeam(engine::graphics::SpotLight& beam);
  std::function<LampsState()> state;

  void Apply(const LampsState& s);
  const LampsState& Shown() const { return shown_; }

  void OnEnabled() override;
  void OnLateUpdate() override;

 private:
  struct Lamp {
    Role role;
    engine::graphics::MeshRenderer* renderer;
    engine::Color lit;
  };
  std::vector<Lamp> lamps_;
  std::vector<engine::graphics::SpotLight*> beams_;
  LampsState shown_;
  bool applied_ = false;
};

}  // namespace vehicle

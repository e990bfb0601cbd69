/*
 * Works out which lamps a dashboard lights at a moment and paints that state onto the lamp meshes
 * and beams. LampsFromDashboard makes a plain LampsState, and Apply writes it to the materials
 * only when it differs from what was last shown.
 */
#include "vehicle/vehicle_lamps.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace vehicle {

LampsState LampsFromDashboard(const Dashboard& dashboard, bool braking, double realSeconds) {
  LampsState s;
  s.headlights = dashboard.Lights();
  s.braking = braking;
  // Lit for the first 0.45 s of each 0.8 s: 2.0 s leaves 0.4, lit; 2.1 s leaves 0.5, dark.
  bool on = std::fmod(realSeconds, 0.8) < 0.45;
  IndicatorState i = dashboard.Indicator();
  s.left = on && (i == IndicatorState::Left || i == IndicatorState::All);
  s.right = on && (i == IndicatorState::Right || i == IndicatorState::All);
  return s;
}

void VehicleLamps::Add(Role role, engine::graphics::MeshRenderer& lamp) {
  // Add a lamp before its colour is dimmed, since Apply overwrites the material colour that is
  // kept here as the lit one.
  lamps_.push_back({role, &lamp, lamp.material.color});
  // Makes the next Apply run even for an unchanged state, so the new lamp gets painted.
  applied_ = false;
}

void VehicleLamps::AddBeam(engine::graphics::SpotLight& beam) {
  beams_.push_back(&beam);
  applied_ = false;
}

void VehicleLamps::Apply(const LampsState& s) {
  if (applied_ && s == shown_) return;
  shown_ = s;
  applied_ = true;
  for (Lamp& l : lamps_) {
    float glow = 0;  // 0 off, else the share of full brightness
    switch (l.role) {
      case Role::Head: glow = s.headlights ? 1.0f : 0; break;
      // Braking wins over the 0.7 tail glow.
      case Role::Tail: glow = s.braking ? 1.0f : (s.headlights ? 0.7f : 0); break;
      case Role::IndicatorLeft: glow = s.left ? 1.0f : 0; break;
      case Role::IndicatorRight: glow = s.right ? 1.0f : 0; break;
    }
    engine::graphics::Material& m = l.renderer->material;
    m.unlit = glow > 0;
    float k = glow > 0 ? glow : 0.55f;  // an unlit lens is a darker glass of its colour
    m.color = {l.lit.r * k, l.lit.g * k, l.lit.b * k, l.lit.a};
  }
  for (auto* b : beams_) b->SetEnabled(s.headlights);
}

void VehicleLamps::OnEnabled() { Apply(state ? state() : LampsState{}); }

void VehicleLamps::OnLateUpdate() { Apply(state ? state() : LampsState{}); }

}  // namespace vehicle

/*
 * Keeps the painted parts in step with the public `color`: each late update compares it with the
 * colour last applied and repaints on a change. A part added later waits for the next repaint.
 */
#include "trip/zone_sprite.h"

#include <nlohmann/json.hpp>

namespace trip {

engine::Color ZoneRed() { return engine::Color::Rgb(220, 40, 40); }
engine::Color ZoneYellow() { return engine::Color::Rgb(240, 210, 40); }
engine::Color ZoneGreen() { return engine::Color::Rgb(40, 200, 70); }

void ZoneSprite::Refresh() {
  shown_ = color;
  for (engine::graphics::MeshRenderer* part : painted) part->material.color = color;
}

void ZoneSprite::OnLateUpdate() {
  if (!(color == shown_)) Refresh();
}

void ZoneSprite::Describe(nlohmann::json& out) const {
  out["color"] = color == ZoneRed() ? "red" : color == ZoneYellow() ? "yellow" : color == ZoneGreen() ? "green" : "other";
}

}  // namespace trip

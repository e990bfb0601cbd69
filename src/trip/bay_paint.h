// What a player sees of a parking bay: its outline on the ground in the
// bay's colour (red, blinking yellow and green while the countdown runs), an
// arrow for the way the trailer faces, a post beside each corner (red until
// the trailer covers it, green then) and the outline of where the truck
// stands.
#pragma once

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "world/world_model.h"

namespace trip {

// Paints the bay under `node`, which sits at the bay's sprite; fills the
// zone sprite's painted parts.
void PaintBay(engine::GameObject& node, const world::ParkBay& bay);
// The post beside a corner trigger (its local x gives the side) and the
// square painted on the ground at its foot, both in the corner's colour.
struct CornerMarks {
  engine::graphics::MeshRenderer* post = nullptr;
  engine::graphics::MeshRenderer* pad = nullptr;
};
CornerMarks CornerPost(engine::GameObject& corner, engine::Color color);
// The outline of the direction trigger, in `color`.
void OutlineDirection(engine::GameObject& direction, const world::Box& box, engine::Color color);

}  // namespace trip

/*
 * Builds the guidance part of the HUD inside the minimap box and hands its changing pieces to the
 * two components that use them. MiniMapHeading gets the north mark and the radius of its circle;
 * TripGuide gets the block, the turn image with its pictures and the two texts. Nothing is updated
 * here, and the turn pictures are pointers into the shared set, not copies.
 */
#include "trip/guidance_hud.h"

#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "trip/guide_pictures.h"
#include "trip/mini_map_heading.h"
#include "trip/trip_guide.h"

namespace trip {

namespace ui = engine::ui;
using engine::Color;

void BuildGuidanceHud(engine::GameObject& box, TripGuide& guide, MiniMapHeading& heading) {
  const GuidePictures& pictures = SharedGuidePictures();
  const Color dark = Color::Rgb(20, 24, 30, 220);
  float side = box.GetComponent<ui::RectTransform>()->size.x;

  auto& truck = ui::CreateBox(box, "TruckArrow", Color::White(), {0.5f, 0.5f}, {0, 0}, {40, 40});
  truck.GetComponent<ui::Image>()->sprite = &pictures.truckArrow;
  truck.GetComponent<ui::Image>()->raycastTarget = false;

  // The mark's centre lies 22 inside the rim: in a box 340 wide it starts 148 above the middle,
  // and northRadius is the same 148.
  auto& north = ui::CreateBox(box, "North", dark, {0.5f, 0.5f}, {0, -side / 2 + 22}, {38, 38});
  north.GetComponent<ui::Image>()->cornerRadius = 19;
  north.GetComponent<ui::Image>()->raycastTarget = false;
  ui::CreateText(north, "Label", "N", 28, {0.5f, 0.5f}, {0, 0}, {38, 38}).bold = true;
  heading.northMark = north.GetComponent<ui::RectTransform>();
  heading.northRadius = side / 2 - 22;

  auto& block = ui::CreateBox(box, "Guidance", dark, {0.5f, 1.0f}, {0, 102}, {side, 100});
  block.GetComponent<ui::Image>()->raycastTarget = false;
  guide.block = &block;
  // The picture takes 20 + 72 from the left; with 16 on either side of the texts that makes the
  // 124 taken off their width.
  auto& turn = ui::CreateBox(block, "Turn", Color::White(), {0.0f, 0.5f}, {20, 0}, {72, 72});
  turn.GetComponent<ui::Image>()->raycastTarget = false;
  guide.turnImage = turn.GetComponent<ui::Image>();
  guide.turnPictures[int(TurnKind::Ahead)] = &pictures.ahead;
  guide.turnPictures[int(TurnKind::Left)] = &pictures.left;
  guide.turnPictures[int(TurnKind::Right)] = &pictures.right;
  turn.SetActive(false);
  // Beside the arrow, how far off its turn is; under it, how much of the way is left.
  guide.distanceText = &ui::CreateText(block, "Distance", "-- km", 40, {1.0f, 0.5f}, {-16, -16}, {side - 124, 52});
  guide.distanceText->bold = true;
  guide.toGoText = &ui::CreateText(block, "ToGo", "", 28, {1.0f, 0.5f}, {-16, 28}, {side - 124, 34});
}

}  // namespace trip

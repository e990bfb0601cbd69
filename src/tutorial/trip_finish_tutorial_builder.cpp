/*
 * Adds to the common tutorial panel the pictures of the delivery and skip buttons and a box with
 * the three ways to deliver. Each of these three groups starts hidden, and their pointers go into
 * the gamePlayFinish record of the panel's Learnig component. A picture given a real button
 * follows it through PointAt; without one it keeps the place set here.
 */
#include "tutorial/trip_finish_tutorial_builder.h"

#include "engine/ui/builders.h"
#include "menu/menu_style.h"
#include "tutorial/learning.h"
#include "tutorial/point_at.h"

namespace tutorial {
namespace {

namespace ui = engine::ui;
namespace style = menu::style;
using engine::Color;
using engine::GameObject;

// A button's picture: it looks like the button and takes no press.
GameObject& Picture(GameObject& parent, const std::string& name, const std::string& label, engine::Vec2 anchor,
                    engine::Vec2 offset, engine::Vec2 size, Color color) {
  GameObject& o = ui::CreateBox(parent, name, color, anchor, offset, size);
  o.GetComponent<ui::Image>()->cornerRadius = 12;
  o.GetComponent<ui::Image>()->raycastTarget = false;
  // Anchored to the centre, the label stays in the middle when PointAt resizes the picture; its
  // own box keeps the size given here.
  ui::CreateText(o, "Text", label, 40, {0.5f, 0.5f}, {0, 0}, size).bold = true;
  return o;
}

// A margin of 0 replaces PointAt's default, so the picture covers the target exactly instead of
// framing it.
void FollowTarget(GameObject& picture, GameObject* target) {
  if (!target) return;
  auto& follow = picture.AddComponent<PointAt>();
  follow.target = target;
  follow.margin = 0;
}

}  // namespace

TutorialPanel BuildTripFinishTutorial(GameObject& parent, const TripFinishTargets& targets, GameManagerCalls calls,
                                     const data::LearingResource& texts) {
  BoxPlace place;
  // Where the trip's other tutorial boxes stand: under the DELIVER and SKIP
  // buttons and clear of the minimap.
  place.anchor = {0.5f, 0};
  // Centred 347 below the top and 210 high, the box spans 242 to 452. The choice box, centred at
  // 750 and 560 high, starts at 470, so moving or growing either one uses up a gap of 18.
  place.offset = {-130, 347};
  place.size = {1220, 210};
  TutorialPanel panel = BuildTutorialPanel(parent, "LearingFinish", Sceene::GamePlayFinish, texts, place, false);
  GamePlayFinish& f = panel.learning->gamePlayFinish;

  // Unlike the frames of CreatePointer, the pictures are not added to the shade's holes here, so
  // showing one opens no clear area.
  GameObject& delivery =
      Picture(*panel.root, "DeliveryButton", "DELIVER", {0.5f, 0.5f}, {0, 120}, {300, 100}, style::kGo);
  FollowTarget(delivery, targets.deliveryButton);
  delivery.SetActive(false);

  // The choice, one row a way, under the text box.
  GameObject& choice = ui::CreateBox(*panel.root, "DeliveryPanel", style::kDeliveryPanel, {0.5f, 0},
                                     {-110, 750}, {700, 560});
  choice.GetComponent<ui::Image>()->cornerRadius = 20;
  choice.GetComponent<ui::Image>()->raycastTarget = false;
  const Color way = style::kAction;
  // Row centres lie 150 apart and rows are 120 high, which leaves 30 between them; the first
  // starts 30 below the top of the box.
  GameObject& backward = Picture(choice, "Backward", "REVERSE INTO BAY", {0.5f, 0}, {0, 90}, {620, 120}, way);
  GameObject& forward = Picture(choice, "Forward", "DRIVE IN FORWARD", {0.5f, 0}, {0, 240}, {620, 120}, way);
  GameObject& skip = Picture(choice, "Skip", "SKIP PARKING", {0.5f, 0}, {0, 390}, {620, 120},
                             style::kBack);
  choice.SetActive(false);

  GameObject& skipButton =
      Picture(*panel.root, "DeliverySkipButton", "SKIP", {1, 0.5f}, {-150, 0}, {220, 90}, style::kAd);
  FollowTarget(skipButton, targets.skipButton);
  skipButton.SetActive(false);

  f.deliveryButton = &delivery;
  f.deliveryPanel = &choice;
  f.backward = &backward;
  f.forward = &forward;
  f.skip = &skip;
  f.deliverySkipButton = &skipButton;
  f.learingPanel = panel.box;
  f.gameManager = std::move(calls);
  // The pictures were added after BuildTutorialPanel raised the box, so it has to be raised again
  // to be drawn above them.
  RaiseBox(panel);
  return panel;
}

}  // namespace tutorial

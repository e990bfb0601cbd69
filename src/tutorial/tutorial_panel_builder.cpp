/*
 * Assembles the panel's object tree and wires its components together. BuildTutorialPanel makes a
 * hidden root holding the shade's tiles, the text box and the Learnig component that NEXT
 * advances. CreatePointer then adds marker frames to that root and registers them as holes of the
 * shade. PlaceBox lays out the box's parts, and can be called again later. Children added later
 * are drawn on top, so RaiseBox must follow such additions; both building functions end with it.
 */
#include "tutorial/tutorial_panel_builder.h"

#include <functional>

#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"
#include "menu/menu_style.h"
#include "tutorial/learning.h"
#include "tutorial/point_at.h"
#include "tutorial/spotlight_shade.h"

namespace tutorial {
namespace {

namespace ui = engine::ui;
namespace style = menu::style;
using engine::Color;
using engine::GameObject;

constexpr float kFrameWidth = 8;
// PlaceBox also subtracts this from the room for the text, so a larger button narrows or shortens
// the text.
constexpr engine::Vec2 kNextSize{240, 120};

void Bar(GameObject& frame, const std::string& name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
         engine::Vec2 size) {
  GameObject& bar = frame.CreateChild(name);
  auto& rt = bar.AddComponent<ui::RectTransform>();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  // The midpoint of the anchors keeps the bar inside the frame: Top gets pivot (0.5, 0), so its
  // upper edge lies on the frame's and its thickness reaches inwards.
  rt.pivot = {(anchorMin.x + anchorMax.x) * 0.5f, (anchorMin.y + anchorMax.y) * 0.5f};
  rt.size = size;
  auto& image = bar.AddComponent<ui::Image>();
  image.color = style::kHighlight;
  // The bars lie over the target's edges and must not catch presses meant for it.
  image.raycastTarget = false;
}

}  // namespace

TutorialPanel BuildTutorialPanel(GameObject& parent, const std::string& name, Sceene stage,
                               const data::LearingResource& texts, const BoxPlace& place, bool blocksPresses) {
  TutorialPanel panel;
  GameObject& root = ui::CreatePanel(parent, name, Color::Clear());
  root.SetActive(false);  // its components start when the screen first shows it
  panel.root = &root;

  // Created before the box and the markers, so the tiles are drawn beneath them.
  GameObject& tiles = root.CreateChild("Shade");
  tiles.AddComponent<ui::RectTransform>().Stretch();
  SpotlightShade& shade = root.AddComponent<SpotlightShade>();
  shade.tiles = &tiles;
  shade.blocksPresses = blocksPresses;
  panel.shade = &shade;

  GameObject& box = ui::CreateBox(root, "Box", style::kTutorialBox, place.anchor, place.offset, place.size);
  box.GetComponent<ui::Image>()->cornerRadius = 22;
  panel.box = &box;
  if (place.portrait) {
    GameObject& picture = ui::CreateBox(box, "Portrait", Color::White(), {0, 0.5f}, {0, 0}, {150, 150});
    picture.GetComponent<ui::Image>()->raycastTarget = false;
    panel.portrait = picture.GetComponent<ui::Image>();
  }
  // The name, like "Portrait" and "Next", is what PlaceBox looks the part up by, so both places
  // must agree. The offsets and the text's size here are provisional until PlaceBox runs below.
  ui::Text& text = ui::CreateText(box, "PanelText", "", 40, {0, 0.5f}, {0, 0}, {100, 100});
  text.align = ui::TextAlign::Left;
  panel.next = &ui::CreateButton(box, "Next", "NEXT", {1, 0.5f}, {0, 0}, kNextSize, {}, style::kGo);
  PlaceBox(box, place);

  Learnig& learning = root.AddComponent<Learnig>();
  learning.sceene = stage;
  learning.panelText = &text;
  // Kept by address, so texts must outlive the panel.
  learning.learingResource = &texts;
  learning.shade = &shade;
  panel.learning = &learning;
  // The capture refers to the component itself, not to the local name, so it stays valid after
  // this function returns, as long as the component exists.
  panel.next->onClick.AddListener([&learning] { learning.Next(); });
  // A box that holds the screen (the menus' tours) takes Enter for NEXT, as a
  // dialog takes it for its main button. In a trip Enter attaches and
  // delivers, so the trip's boxes leave it be.
  if (blocksPresses) engine::ui::KeysOf(root).confirm = panel.next;
  RaiseBox(panel);

  return panel;
}

// Needs a panel whose root and shade are set. The frame starts hidden and the shade skips inactive
// holes, so the dimming changes only once the frame is shown.
GameObject& CreatePointer(const TutorialPanel& panel, const std::string& name, GameObject* target,
                          GameObject* alsoTarget) {
  GameObject& frame = panel.root->CreateChild(name);
  frame.AddComponent<ui::RectTransform>();
  PointAt& follow = frame.AddComponent<PointAt>();
  follow.target = target;
  follow.alsoTarget = alsoTarget;
  Bar(frame, "Top", {0, 0}, {1, 0}, {0, kFrameWidth});
  Bar(frame, "Bottom", {0, 1}, {1, 1}, {0, kFrameWidth});
  Bar(frame, "Left", {0, 0}, {0, 1}, {kFrameWidth, 0});
  Bar(frame, "Right", {1, 0}, {1, 1}, {kFrameWidth, 0});
  frame.SetActive(false);
  panel.shade->holes.push_back(&frame);
  RaiseBox(panel);
  return frame;
}

void PlaceBox(GameObject& box, const BoxPlace& place) {
  // Every part is placed by its centre.
  auto put = [](GameObject* o, engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    if (!o) return;
    o->GetComponent<ui::RectTransform>()->Place(anchor, offset, size).pivot = {0.5f, 0.5f};
  };
  put(&box, place.anchor, place.offset, place.size);
  // Null when the box was built without a portrait; put then skips it and the text takes its room.
  GameObject* picture = box.Find("Portrait");
  GameObject* text = box.Find("PanelText");
  GameObject* next = box.Find("Next");
  const engine::Vec2 button = kNextSize;
  if (place.column) {
    const float top = picture ? 200 : 30;
    // The 60 covers the gaps round the button. A box 560 high without a picture gives 560 - 30 -
    // 120 - 60 = 350: text from 30 to 380, button from 415 to 535.
    const float textHeight = place.size.y - top - button.y - 60;
    put(picture, {0.5f, 0}, {0, 100}, {150, 150});
    put(text, {0.5f, 0}, {0, top + textHeight / 2}, {place.size.x - 60, textHeight});
    put(next, {0.5f, 1}, {0, -(button.y / 2 + 25)}, button);
  } else {
    const float left = picture ? 200 : 30;
    // The same sum along x: a box 1220 wide without a picture gives a text width of 890, from 30
    // to 920, and a button from 955 to 1195.
    const float textWidth = place.size.x - left - button.x - 60;
    put(picture, {0, 0.5f}, {100, 0}, {150, 150});
    put(text, {0, 0.5f}, {left + textWidth / 2, 0}, {textWidth, place.size.y - 30});
    put(next, {1, 0.5f}, {-(button.x / 2 + 25), 0}, button);
  }
}

void RaiseBox(const TutorialPanel& panel) {
  if (panel.box) panel.box->SetAsLastSibling();
  // Fixed-size boxes are placed by their centres, whatever the screen's
  // builder does to the pivots of its widgets afterwards.
  std::function<void(GameObject&)> centre = [&centre](GameObject& o) {
    // Stretched rects, such as the bars of a frame, keep their pivots, and so do objects that
    // PointAt places; the walk still goes on into their children.
    if (auto* rt = o.GetComponent<ui::RectTransform>();
        rt && rt->anchorMin.x == rt->anchorMax.x && rt->anchorMin.y == rt->anchorMax.y && !o.GetComponent<PointAt>())
      rt->pivot = {0.5f, 0.5f};
    for (auto& child : o.Children()) centre(*child);
  };
  if (panel.root) centre(*panel.root);
}

}  // namespace tutorial

/*
 * Turns anchors, pivot, offset and size into rectangles. CanvasRect collects the transforms from a
 * widget up to its canvas and lays them out from the top down: PlaceIn narrows the parent's area
 * to the safe area where needed, Resolve does the arithmetic, and SpansIn tells the next level
 * whether its parent covers the full width. Nothing is cached, so each call walks the parents
 * again. WindowRect scales the result to window pixels.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

RectTransform& RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  position = {0, 0};
  // Size is added to the anchors' span, so an inset is negative: 20 in a parent 1920 wide gives a
  // width of 1880 starting at x = 20.
  size = {-2 * inset, -2 * inset};
  return *this;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 boxSize) {
  anchorMin = anchorMax = anchor;
  // With the pivot equal to the anchor, anchor (1, 1) and no offset put the box's bottom-right
  // corner on the parent's.
  pivot = anchor;
  position = offset;
  size = boxSize;
  return *this;
}

Rect RectTransform::Resolve(const Rect& parent) const {
  float ax0 = parent.x + parent.width * anchorMin.x, ay0 = parent.y + parent.height * anchorMin.y;
  float ax1 = parent.x + parent.width * anchorMax.x, ay1 = parent.y + parent.height * anchorMax.y;
  float w = ((ax1 - ax0) + size.x) * animScale, h = ((ay1 - ay0) + size.y) * animScale;
  // The pivot point is found first and the scaled box is hung on it, so scaling leaves that point
  // still. In a 1000x360 parent, a 260x110 box with anchor and pivot (0.5, 1) and offset (0, -75)
  // has its pivot at (500, 285) and its corner at (370, 175).
  float px = ax0 + (ax1 - ax0) * pivot.x + position.x + animOffset.x;
  float py = ay0 + (ay1 - ay0) * pivot.y + position.y + animOffset.y;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Canvas* FindCanvas(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

namespace {
bool Across(const RectTransform& rt) { return rt.anchorMin.x <= 0 && rt.anchorMax.x >= 1; }
}  // namespace

Rect RectTransform::PlaceIn(const Rect& parent, bool parentSpans, const Canvas* canvas) const {
  // Widgets stretched across the window (backdrops, shades, full-screen
  // panels) cover it all; every other widget on them keeps inside the safe
  // area at the sides of wide screens.
  Rect area = parent;
  if (parentSpans && canvas && !Across(*this)) {
    Canvas::Area safe = canvas->SafeArea();
    float x0 = std::max(parent.x, safe.x), x1 = std::min(parent.x + parent.width, safe.x + safe.width);
    // Only the sides are trimmed. A parent with no overlap with the safe area keeps its own area,
    // which avoids a negative width.
    if (x1 > x0) area = {x0, parent.y, x1 - x0, parent.height};
  }
  return Resolve(area);
}

bool RectTransform::SpansIn(bool parentSpans) const {
  // An inset or a sideways shift ends the spanning, so children are then laid out in this
  // rectangle as it is.
  return parentSpans && Across(*this) && size.x >= 0 && position.x == 0 && animOffset.x == 0;
}

void RectTransform::PlaceOnCanvas(const Rect& rect) {
  anchorMin = anchorMax = pivot = {0, 0};
  size = {rect.width, rect.height};
  // Must be zero before measuring, so that the difference below is the whole offset: a corner
  // wanted at 300 and measured at 240 needs 60.
  position = {0, 0};
  // The box's corner moves one for one with its position: measure once.
  Rect at = CanvasRect();
  position = {rect.x - at.x, rect.y - at.y};
}

Rect RectTransform::CanvasRect() const {
  bool spans = false;
  return CanvasRect(spans);
}

Rect RectTransform::CanvasRect(bool& spans) const {
  // The widgets from the canvas down to this one, laid out top down.
  std::vector<const RectTransform*> chain{this};
  const Canvas* canvas = nullptr;
  for (const GameObject* o = Object().Parent(); o && !canvas; o = o->Parent()) {
    // Comes before the canvas lookup, so a transform on the canvas object itself joins the chain
    // too.
    if (auto* rt = o->GetComponent<RectTransform>()) chain.push_back(rt);
    canvas = o->GetComponent<Canvas>();
  }
  Rect rect = canvas ? Rect{0, 0, canvas->Size().x, canvas->Size().y}
                     : Rect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  // Without a canvas there is no safe area to keep to, and nothing counts as spanning.
  spans = canvas != nullptr;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // PlaceIn needs the parent's `spans`, so it runs before the flag is updated for this level.
    rect = (*it)->PlaceIn(rect, spans, canvas);
    spans = (*it)->SpansIn(spans);
  }
  return rect;
}

float RectTransform::CombinedScale() const {
  float s = 1;
  // Goes on to the root of the tree, so a transform above the canvas would count as well.
  for (const GameObject* o = &Object(); o; o = o->Parent())
    if (auto* rt = o->GetComponent<RectTransform>()) s *= rt->animScale;
  return s;
}

float RectTransform::CombinedAlpha() const {
  float a = 1;
  for (const GameObject* o = &Object(); o; o = o->Parent())
    if (auto* rt = o->GetComponent<RectTransform>()) a *= rt->alpha;
  return a;
}

Rect RectTransform::WindowRect() const {
  // Fitted first: the window may have changed shape since the last frame.
  Canvas* canvas = FindCanvas(Object());
  // Fitting has to come before the size and scale are read below.
  if (canvas) canvas->FitToWindow();
  Rect r = CanvasRect();
  float s = canvas ? canvas->Scale() : 1.0f;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void RectTransform::Describe(nlohmann::json& out) const {
  if (!Object().ActiveInHierarchy()) return;
  Rect r = WindowRect();
  auto tenth = [](float v) { return std::round(double(v) * 10) / 10; };
  out["rect"] = {{"x", tenth(r.x)}, {"y", tenth(r.y)}, {"width", tenth(r.width)}, {"height", tenth(r.height)}};
}

}  // namespace engine::ui

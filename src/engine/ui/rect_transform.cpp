#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

RectTransform& RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  position = {0, 0};
  size = {-2 * inset, -2 * inset};
  return *this;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 boxSize) {
  anchorMin = anchorMax = anchor;
  pivot = anchor;
  position = offset;
  size = boxSize;
  return *this;
}

Rect RectTransform::Resolve(const Rect& parent) const {
  float ax0 = parent.x + parent.width * anchorMin.x, ay0 = parent.y + parent.height * anchorMin.y;
  float ax1 = parent.x + parent.width * anchorMax.x, ay1 = parent.y + parent.height * anchorMax.y;
  float w = ((ax1 - ax0) + size.x) * animScale, h = ((ay1 - ay0) + size.y) * animScale;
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

// The parent's rectangle, and whether it spans the whole canvas's width (the
// canvas itself, or panels stretched across it all the way down).
Rect ParentRect(const GameObject& object, bool& fullWidth, Canvas*& canvas) {
  fullWidth = false;
  canvas = nullptr;
  for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) {
    if (auto* rt = parent->GetComponent<RectTransform>()) {
      bool parentFull = false;
      Canvas* c = nullptr;
      ParentRect(*parent, parentFull, c);
      fullWidth = parentFull && Across(*rt) && rt->size.x >= 0 && rt->position.x == 0;
      canvas = c;
      return rt->CanvasRect();
    }
    if (auto* c = parent->GetComponent<Canvas>()) {
      fullWidth = true;
      canvas = c;
      return {0, 0, c->Size().x, c->Size().y};
    }
  }
  return {0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}

}  // namespace

Rect RectTransform::CanvasRect() const {
  bool fullWidth = false;
  Canvas* canvas = nullptr;
  Rect parentRect = ParentRect(Object(), fullWidth, canvas);
  // Children stretched across the window (backdrops, shades, full-screen
  // panels) cover it all; every other widget on them keeps inside the safe
  // area at the sides of wide screens.
  if (fullWidth && canvas && !Across(*this)) {
    Canvas::Area safe = canvas->SafeArea();
    float x0 = std::max(parentRect.x, safe.x), x1 = std::min(parentRect.x + parentRect.width, safe.x + safe.width);
    if (x1 > x0) parentRect = {x0, parentRect.y, x1 - x0, parentRect.height};
  }
  return Resolve(parentRect);
}

Rect RectTransform::WindowRect() const {
  Canvas* canvas = FindCanvas(Object());
  if (canvas) canvas->FitToScreen();
  Rect r = CanvasRect();
  float s = canvas ? canvas->Scale() : 1.0f;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void RectTransform::Describe(nlohmann::json& out) const {
  if (!Object().ActiveInHierarchy()) return;
  Rect r = WindowRect();
  out["rect"] = {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)};
}

float RectTransform::CombinedScale() const {
  float s = 1;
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

}  // namespace engine::ui

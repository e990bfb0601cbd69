#include "engine/ui/rect_transform.h"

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

Rect RectTransform::CanvasRect() const {
  const GameObject* parent = Object().Parent();
  Rect parentRect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  while (parent) {
    if (auto* rt = parent->GetComponent<RectTransform>()) {
      parentRect = rt->CanvasRect();
      break;
    }
    if (auto* canvas = parent->GetComponent<Canvas>()) {
      parentRect = {0, 0, canvas->Size().x, canvas->Size().y};
      break;
    }
    parent = parent->Parent();
  }
  return Resolve(parentRect);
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

Rect RectTransform::WindowRect() const {
  Rect r = CanvasRect();
  const Canvas* canvas = FindCanvas(Object());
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

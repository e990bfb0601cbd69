// Where a widget sits on the canvas: anchors relative to the parent's
// rectangle plus an offset and size, in reference pixels (1920x1080 canvas,
// y down, origin top-left).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/watched.h"

namespace engine::ui {

class Canvas;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public Component {
 public:
  Watched<Vec2> anchorMin = Vec2{0.5f, 0.5f};  // 0..1 of the parent rectangle, (0,0) top-left
  Watched<Vec2> anchorMax = Vec2{0.5f, 0.5f};
  Watched<Vec2> pivot = Vec2{0.5f, 0.5f};
  Watched<Vec2> position = Vec2{0, 0};  // offset of the pivot from the anchor point
  Watched<Vec2> size = Vec2{100, 100};  // added to the anchors' span

  // What an animator plays on top of the layout: an extra offset, a scale
  // about the pivot, and an opacity multiplied into the whole subtree.
  Watched<Vec2> animOffset = Vec2{0, 0};
  Watched<float> animScale = 1.0f;
  Watched<float> alpha = 1.0f;

  // Fills the parent: anchors at the corners, no offset.
  RectTransform& Stretch(float inset = 0);
  // A fixed-size box whose pivot sits at `anchor` of the parent, offset by `offset`.
  RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 boxSize);

  // The rectangle inside a parent rectangle.
  Rect Resolve(const Rect& parent) const;
  // The rectangle on the canvas, walking up the parents; `spans`: whether it
  // spans the canvas's whole width (so its boxes keep to the safe area).
  Rect CanvasRect() const;
  Rect CanvasRect(bool& spans) const;
  // The rectangle inside a parent's rectangle when laid out top down:
  // boxes on a parent that spans the canvas keep to the canvas's safe area.
  Rect PlaceIn(const Rect& parent, bool parentSpans, const Canvas* canvas) const;
  // Whether this spans the canvas's whole width, given whether its parent does.
  bool SpansIn(bool parentSpans) const;
  // Makes this a fixed box whose rectangle on the canvas is `rect`, whatever
  // the parents' layout does to boxes (the safe area of wide screens).
  void PlaceOnCanvas(const Rect& rect);
  // The product of the animated scales from the canvas down to this widget.
  float CombinedScale() const;
  // The product of the opacities from the canvas down to this widget.
  float CombinedAlpha() const;
  // The rectangle in window pixels, with its canvas fitted to the window last seen.
  Rect WindowRect() const;

  // `rect` in window pixels while shown.
  void Describe(nlohmann::json& out) const override;
};

// The canvas an object is drawn on, or nullptr.
Canvas* FindCanvas(const GameObject& object);

}  // namespace engine::ui

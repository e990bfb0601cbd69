// Which widget is under a point of the window: the topmost one that takes
// the pointer (an image with raycastTarget, not faded out), searched from the
// highest canvas down and, within a canvas, from the last drawn back.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine::ui {

class Canvas;

struct Hit {
  GameObject* target = nullptr;       // the topmost widget that takes the pointer
  Component* interactable = nullptr;  // the button, input field, slider or pointer target it belongs to, if any
  Vec2 canvasPoint;                   // the point in that canvas's reference pixels
  Canvas* canvas = nullptr;
};

// Every shown canvas of the loaded scenes, lowest sortOrder first (drawn
// first); ties keep tree order.
std::vector<Canvas*> ShownCanvases(Engine& engine);

// Fits every canvas to the window size.
void FitCanvases(Engine& engine, int windowWidth, int windowHeight);

// Whether a widget is on screen: active, not destroyed and not faded out.
bool WidgetShown(const GameObject& o);

// Fits the canvases to the window first, so canvases made since count too.
Hit HitTest(Engine& engine, Vec2 windowPoint, int windowWidth, int windowHeight);

}  // namespace engine::ui

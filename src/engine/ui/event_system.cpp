#include "engine/ui/event_system.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace engine::ui {

template <typename T>
T* EventSystem::Live(T* widget) {
  if (!widget) return nullptr;
  std::vector<GameObject*> roots;
  engine_.Scenes().Roots(roots);
  std::vector<T*> all;
  for (GameObject* r : roots) r->GetComponentsInChildren(all, true);
  for (T* w : all)
    if (w == widget && !w->Object().IsDestroyed()) return widget;
  return nullptr;
}

void EventSystem::SetWindowSize(int width, int height) {
  width_ = width;
  height_ = height;
  FitCanvases(engine_, width, height);
}

void EventSystem::UpdateHover(Vec2 point) {
  Hit hit = HitTest(engine_, point, width_, height_);
  auto* button = dynamic_cast<Button*>(hit.interactable);
  if (Button* old = Live(hovered_); old && old != button) old->SetHovered(false);
  hovered_ = button;
  if (button) button->SetHovered(true);
}

bool EventSystem::PointerMoved(Vec2 point) {
  UpdateHover(point);
  if (Slider* s = Live(dragged_)) {
    DragSlider(*s, point);
    return true;
  }
  dragged_ = nullptr;
  return HitTest(engine_, point, width_, height_).target != nullptr;
}

void EventSystem::DragSlider(Slider& slider, Vec2 point) {
  auto* rt = slider.Object().GetComponent<RectTransform>();
  Canvas* canvas = FindCanvas(slider.Object());
  if (!rt || !canvas) return;
  Rect r = rt->CanvasRect();
  Vec2 p = canvas->WindowToCanvas(point);
  if (r.width > 0) slider.SlideToFraction((p.x - r.x) / r.width);
}

bool EventSystem::PointerPressed(Vec2 point) {
  UpdateHover(point);
  Hit hit = HitTest(engine_, point, width_, height_);
  auto* field = dynamic_cast<InputField*>(hit.interactable);
  if (InputField* f = Live(focused_); f && f != field) f->Unfocus();
  focused_ = nullptr;
  if (auto* button = dynamic_cast<Button*>(hit.interactable); button && button->Pressable()) {
    held_ = button;
    button->SetHeld(true);
  } else if (auto* slider = dynamic_cast<Slider*>(hit.interactable); slider && slider->Interactable()) {
    dragged_ = slider;
    DragSlider(*slider, point);
  } else if (field && field->Focus()) {
    focused_ = field;
  }
  return hit.target != nullptr;
}

bool EventSystem::PointerReleased(Vec2 point, bool touch) {
  Hit hit = HitTest(engine_, point, width_, height_);
  bool took = hit.target != nullptr || dragged_ || held_;
  dragged_ = nullptr;
  if (Button* held = Live(held_)) {
    held->SetHeld(false);
    // A click is a press and a release on the same button.
    if (hit.interactable == held) held->Press();
  }
  held_ = nullptr;
  if (!touch) {
    UpdateHover(point);
  } else if (Button* h = Live(hovered_)) {
    h->SetHovered(false);
    hovered_ = nullptr;
  }
  return took;
}

InputField* EventSystem::Focused() {
  InputField* f = Live(focused_);
  if (!f || !f->Focused()) focused_ = nullptr;
  return focused_;
}

void EventSystem::TextTyped(const std::string& utf8) {
  if (InputField* f = Focused()) f->Insert(utf8);
}

void EventSystem::KeyPressed(EditKey key) {
  InputField* f = Focused();
  if (!f) return;
  switch (key) {
    case EditKey::Backspace: f->Backspace(); break;
    case EditKey::Enter:
    case EditKey::Escape:
      f->Unfocus();
      focused_ = nullptr;
      break;
  }
}

}  // namespace engine::ui

#include "engine/ui/event_system.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_target.h"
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

PointerTarget* EventSystem::LiveTarget(Component* target) {
  Component* c = Live(target);
  return c ? dynamic_cast<PointerTarget*>(c) : nullptr;
}

bool EventSystem::PointerMoved(Vec2 point, long long pointer) {
  if (pointer == kMouse) UpdateHover(point);
  auto it = held_.find(pointer);
  if (it != held_.end()) {
    if (Slider* s = Live(it->second.slider)) {
      DragSlider(*s, point);
      return true;
    }
    if (PointerTarget* t = LiveTarget(it->second.target)) {
      Canvas* canvas = FindCanvas(it->second.target->Object());
      t->PointerDrag(pointer, canvas ? canvas->WindowToCanvas(point) : point);
      return true;
    }
    it->second.slider = nullptr;
    it->second.target = nullptr;
  }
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

bool EventSystem::PointerPressed(Vec2 point, long long pointer) {
  if (pointer == kMouse) UpdateHover(point);
  Hit hit = HitTest(engine_, point, width_, height_);
  auto* field = dynamic_cast<InputField*>(hit.interactable);
  if (InputField* f = Live(focused_); f && f != field) f->Unfocus();
  focused_ = nullptr;
  Held& held = held_[pointer];
  LetGo(pointer, held);  // a press with no release before it (a lost event)
  held = {};
  auto* target = dynamic_cast<PointerTarget*>(hit.interactable);
  if (auto* button = dynamic_cast<Button*>(hit.interactable); button && button->Pressable()) {
    held.button = button;
    button->SetHeld(true);
  } else if (auto* slider = dynamic_cast<Slider*>(hit.interactable); slider && slider->Interactable()) {
    held.slider = slider;
    DragSlider(*slider, point);
  } else if (target && target->TakesPointer()) {
    held.target = hit.interactable;
    target->PointerDown(pointer, hit.canvasPoint);
  } else if (field && field->Focus()) {
    focused_ = field;
  }
  return hit.target != nullptr;
}

bool EventSystem::PointerReleased(Vec2 point, bool touch, long long pointer) {
  Hit hit = HitTest(engine_, point, width_, height_);
  Held held;
  if (auto it = held_.find(pointer); it != held_.end()) {
    held = it->second;
    held_.erase(it);
  }
  bool took = hit.target != nullptr || held.slider || held.button || held.target;
  if (Button* button = Live(held.button)) {
    button->SetHeld(false);
    // A click is a press and a release on the same button.
    if (hit.interactable == button) button->Press();
  }
  if (PointerTarget* t = LiveTarget(held.target)) t->PointerUp(pointer);
  if (!touch) {
    UpdateHover(point);
  } else if (Button* h = Live(hovered_)) {
    h->SetHovered(false);
    hovered_ = nullptr;
  }
  return took;
}

void EventSystem::LetGo(long long pointer, const Held& held) {
  if (Button* button = Live(held.button)) button->SetHeld(false);
  if (PointerTarget* t = LiveTarget(held.target)) t->PointerUp(pointer);
}

void EventSystem::ReleaseAll() {
  for (auto& [pointer, held] : held_) LetGo(pointer, held);
  held_.clear();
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

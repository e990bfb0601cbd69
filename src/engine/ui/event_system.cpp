#include "engine/ui/event_system.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/panel_keys.h"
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

bool EventSystem::MoveFocus(bool forward) {
  // The shown, editable fields of the topmost canvas that has any, in tree order.
  std::vector<Canvas*> canvases = ShownCanvases(engine_);
  std::vector<InputField*> fields;
  for (auto it = canvases.rbegin(); it != canvases.rend() && fields.empty(); ++it) {
    std::vector<InputField*> all;
    (*it)->Object().GetComponentsInChildren(all, false);
    for (InputField* f : all)
      if (f->Editable() && f->Object().ActiveInHierarchy()) fields.push_back(f);
  }
  if (fields.empty()) return false;
  InputField* current = Focused();
  size_t next = forward ? 0 : fields.size() - 1;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i] == current) next = forward ? (i + 1) % fields.size() : (i + fields.size() - 1) % fields.size();
  if (current) current->Unfocus();
  focused_ = fields[next]->Focus() ? fields[next] : nullptr;
  return true;
}

bool EventSystem::KeyPressed(EditKey key) {
  if (key == EditKey::Tab || key == EditKey::BackTab) return MoveFocus(key == EditKey::Tab);
  InputField* f = Focused();
  if (!f) {
    if (key == EditKey::Escape) return PressPanelKey(engine_, PanelKey::Back) != nullptr;
    if (key == EditKey::Enter) return PressPanelKey(engine_, PanelKey::Confirm) != nullptr;
    return false;
  }
  switch (key) {
    case EditKey::Backspace: f->Backspace(); break;
    case EditKey::Delete: f->Delete(); break;
    case EditKey::Left: f->MoveCursor(InputField::Move::Left); break;
    case EditKey::Right: f->MoveCursor(InputField::Move::Right); break;
    case EditKey::Home: f->MoveCursor(InputField::Move::Home); break;
    case EditKey::End: f->MoveCursor(InputField::Move::End); break;
    case EditKey::Enter:
    case EditKey::Escape:
      f->Unfocus();
      focused_ = nullptr;
      break;
    case EditKey::Tab:
    case EditKey::BackTab: break;
  }
  return true;
}

}  // namespace engine::ui

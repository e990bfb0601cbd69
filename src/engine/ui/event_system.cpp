#include "engine/ui/event_system.h"

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/key_focus.h"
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
  // The pointer takes over from the keyboard.
  SetKeyFocus(nullptr);
  lastFocus_ = {};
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

Button* EventSystem::KeyFocus() {
  Button* b = Live(keyFocus_);
  if (b && !(b->Pressable() && b->Object().ActiveInHierarchy())) {
    b->SetKeyFocused(false);
    b = nullptr;
  }
  keyFocus_ = b;
  return b;
}

void EventSystem::SetKeyFocus(Button* button, const FocusStop* at) {
  if (Button* old = Live(keyFocus_); old && old != button) old->SetKeyFocused(false);
  keyFocus_ = button;
  if (button) button->SetKeyFocused(true);
  // A panel that opens over controls Tab alone reaches starts its own focus
  // from its first stop, not from the control nearest to where the ring was.
  if (at) lastFocus_ = at->tabOnly ? decltype(lastFocus_){} : decltype(lastFocus_){at->canvas, at->centre};
}

void EventSystem::FocusOn(const FocusStop& stop) {
  SetKeyFocus(stop.button, &stop);
  focused_ = stop.field && stop.field->Focus() ? stop.field : nullptr;
}

std::optional<size_t> EventSystem::WhereFocusWas(const std::vector<FocusStop>& stops) {
  // The button the focus was on went away (its panel closed, a dialog covered
  // it): the focus goes on from the nearest stop on the same canvas, but not
  // into controls that Tab alone reaches.
  if (stops.empty() || !lastFocus_.canvas || Live(lastFocus_.canvas) != stops[0].canvas) return std::nullopt;
  size_t nearest = NearestStop(stops, lastFocus_.centre, true);
  if (nearest == stops.size()) return std::nullopt;
  return nearest;
}

bool EventSystem::MoveFocus(bool forward) {
  std::vector<FocusStop> stops = FocusStops(engine_, width_, height_);
  if (stops.empty()) return false;
  InputField* field = Focused();
  Button* button = KeyFocus();
  size_t next = forward ? 0 : stops.size() - 1;
  bool found = false;
  for (size_t i = 0; i < stops.size(); ++i)
    if ((field && stops[i].field == field) || (button && stops[i].button == button)) {
      next = forward ? (i + 1) % stops.size() : (i + stops.size() - 1) % stops.size();
      found = true;
    }
  if (!found) {
    if (std::optional<size_t> was = WhereFocusWas(stops)) {
      next = *was;
    } else if (forward) {
      // A form's first Tab goes to its first text field.
      for (size_t i = stops.size(); i-- > 0;)
        if (stops[i].field) next = i;
    }
  }
  if (field) field->Unfocus();
  FocusOn(stops[next]);
  return true;
}

bool EventSystem::MoveKeyFocus(EditKey arrow) {
  std::vector<FocusStop> stops = FocusStops(engine_, width_, height_);
  Button* button = KeyFocus();
  size_t at = stops.size();
  for (size_t i = 0; i < stops.size(); ++i)
    if (button && stops[i].button == button) at = i;
  if (at == stops.size()) {
    // The arrows are the game's until Tab puts the focus on a button.
    std::optional<size_t> was = WhereFocusWas(stops);
    if (!was) return false;
    FocusOn(stops[*was]);
    return true;
  }
  FocusDirection d = arrow == EditKey::Left    ? FocusDirection::Left
                     : arrow == EditKey::Right ? FocusDirection::Right
                     : arrow == EditKey::Up    ? FocusDirection::Up
                                               : FocusDirection::Down;
  FocusOn(stops[StopInDirection(stops, at, d)]);
  return true;
}

bool EventSystem::PressKeyFocus() {
  Button* button = KeyFocus();
  if (!button) return false;
  // Only a button a pointer could press now: a dialog may have opened over it.
  bool reachable = false;
  for (const FocusStop& stop : FocusStops(engine_, width_, height_)) reachable |= stop.button == button;
  if (!reachable) {
    SetKeyFocus(nullptr);
    return false;
  }
  button->Press();
  // What the press opened in its place (a chooser, a dialog) takes the focus.
  std::vector<FocusStop> stops = FocusStops(engine_, width_, height_);
  bool still = false;
  for (const FocusStop& stop : stops) still |= stop.button == button;
  if (!still) {
    SetKeyFocus(nullptr);
    if (std::optional<size_t> was = WhereFocusWas(stops); was && stops[*was].button) FocusOn(stops[*was]);
  }
  return true;
}

bool EventSystem::KeyPressed(EditKey key) {
  if (key == EditKey::Tab || key == EditKey::BackTab) return MoveFocus(key == EditKey::Tab);
  InputField* f = Focused();
  if (!f) {
    if ((key == EditKey::Enter || key == EditKey::Space) && PressKeyFocus()) return true;
    if (key == EditKey::Left || key == EditKey::Right || key == EditKey::Up || key == EditKey::Down)
      return MoveKeyFocus(key);
    if (key == EditKey::Escape) return PressPanelKey(engine_, PanelKey::Back) != nullptr;
    if (key == EditKey::Enter && PressPanelKey(engine_, PanelKey::Confirm)) return true;
    // The focus's button went away while something else had the screen (an
    // ad over the board): Enter or Space first shows the ring again where
    // the keyboard was, as an arrow would, and presses nothing yet.
    if (key == EditKey::Enter || key == EditKey::Space) {
      std::vector<FocusStop> stops = FocusStops(engine_, width_, height_);
      std::optional<size_t> was = WhereFocusWas(stops);
      if (!was || !stops[*was].button) return false;
      FocusOn(stops[*was]);
      return true;
    }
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
    case EditKey::Up:
    case EditKey::Down:
    case EditKey::Space: return false;  // a space arrives as typed text
    case EditKey::Tab:
    case EditKey::BackTab: break;
  }
  return true;
}

}  // namespace engine::ui

/*
 * Wraps engine calls in null checks. ScaleTo and MoveTo also write the RectTransform's animation
 * fields, so the object's transform and its interface rect agree.
 */
#include "tutorial/stage_ops.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace tutorial {

void Show(engine::GameObject* object) {
  if (object) object->SetActive(true);
}

void Hide(engine::GameObject* object) {
  if (object) object->SetActive(false);
}

void SetPressable(engine::ui::Button* button, bool value) {
  if (button) button->SetInteractable(value);
}

// An object without a Button passes null on, which the other overload skips.
void SetPressable(engine::GameObject* object, bool value) {
  if (object) SetPressable(object->GetComponent<engine::ui::Button>(), value);
}

void MoveToSibling(engine::GameObject* object, size_t index) {
  if (object) object->SetSiblingIndex(index);
}

void ScaleTo(engine::GameObject* object, float scale) {
  if (!object) return;
  object->SetLocalScale({scale, scale, scale});
  // Both values are needed: PointerPulse takes the local scale as its resting size and would
  // overwrite animScale alone on its next update.
  if (auto* rt = object->GetComponent<engine::ui::RectTransform>()) rt->animScale = scale;
}

void MoveTo(engine::GameObject* object, engine::Vec3 local) {
  if (!object) return;
  object->SetLocalPosition(local);
  // Interface offsets grow downwards, so a local y of -50 becomes an offset of 50.
  if (auto* rt = object->GetComponent<engine::ui::RectTransform>()) rt->animOffset = {local.x, -local.y};
}

}  // namespace tutorial

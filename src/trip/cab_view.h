// The cab view's dashboard and the rig's mirrors. In the cab view a
// dashboard band, a steering wheel that turns with the road wheels and two
// side mirrors (inset cameras beside the cab looking back) come on; while the
// rig reverses with a trailer, and while it stands after reversing, a rear
// view from the trailer's tail shows in every view (aside at the top left in
// the views from outside, clear of the rig).
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/graphics/camera.h"
#include "engine/ui/rect_transform.h"

namespace trip {

class CabView : public engine::Component {
 public:
  static constexpr int kRimDots = 28;
  static constexpr int kSpokeDots = 5;
  static constexpr float kWheelTurnsPerRoadDegree = 12;  // steering ratio

  engine::GameObject* dashboard = nullptr;
  engine::ui::RectTransform* leftMirrorBox = nullptr;
  engine::ui::RectTransform* rightMirrorBox = nullptr;
  engine::ui::RectTransform* rearViewBox = nullptr;       // in the cab view, under the timer
  engine::ui::RectTransform* rearViewAsideBox = nullptr;  // in the other views, at the top left
  engine::graphics::Camera* leftMirror = nullptr;
  engine::graphics::Camera* rightMirror = nullptr;
  engine::graphics::Camera* rearView = nullptr;
  std::array<engine::ui::RectTransform*, kRimDots + 3 * kSpokeDots> wheelDots{};
  float wheelRadius = 0;

  // The steering wheel's turn shown now, degrees (positive to the right).
  float WheelTurn() const { return shownTurn_; }

  // Draws the wheel turned by `degrees`.
  void TurnWheel(float degrees);

  void OnLateUpdate() override;
  void OnDisabled() override;

 private:
  float shownTurn_ = 1e9f;
  bool backingShown_ = false;  // the rear view stays on from backing until driving forward
};

// Builds the cab view's parts on the HUD and its cameras in the scene.
CabView& BuildCabView(engine::Scene& scene, engine::GameObject& hud);

}  // namespace trip

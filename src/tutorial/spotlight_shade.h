// Dims the screen behind a tutorial panel except where the panel points.
// With nothing pointed at, the panel's own image dims the whole screen (the
// panel's children, such as gauges brought into it, are drawn above it).
// With markers shown, tiles dim everything around the markers' rectangles
// and leave those clear. When the shade blocks presses, only what is pointed
// at and the panel's own controls can be pressed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "menu/menu_style.h"

namespace engine {
class GameObject;
}

namespace tutorial {

class SpotlightShade : public engine::Component {
 public:
  engine::Color color = menu::style::kTutorialShade;
  bool blocksPresses = true;
  // The markers that open a clear hole while they are shown.
  std::vector<engine::GameObject*> holes;
  // Where the tiles live: a child of the panel drawn first.
  engine::GameObject* tiles = nullptr;

  // Lays the dimming out for what is shown now.
  void Refresh();
  // The clear rectangles of the last refresh, on the canvas.
  const std::vector<engine::ui::Rect>& Clear() const { return clear_; }

  void OnEnabled() override { Refresh(); }
  void OnLateUpdate() override { Refresh(); }

 private:
  std::vector<engine::ui::Rect> clear_;
};

}  // namespace tutorial

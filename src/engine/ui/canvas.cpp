#include "engine/ui/canvas.h"

#include <cmath>

namespace engine::ui {

void Canvas::SetWindowSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  windowWidth_ = width;
  windowHeight_ = height;
}

void Canvas::FitTo(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return;
  // Halfway (in log space) between fitting the width and fitting the height.
  float byWidth = float(windowWidth) / kReferenceWidth, byHeight = float(windowHeight) / kReferenceHeight;
  scale_ = std::sqrt(byWidth * byHeight);
  size_ = {float(windowWidth) / scale_, float(windowHeight) / scale_};
}

}  // namespace engine::ui

/*
 * Fits a canvas to a window by its limiting side and centres the safe area across it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine::ui {
namespace {
// The widest span the boxes spread over, and the side margin of shapes
// wider than 2:1.
constexpr float kWidestSafe = Canvas::kReferenceHeight * 21.0f / 9.0f;
constexpr float kPhoneMargin = 48;
}  // namespace

void Canvas::SetWindowSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  windowWidth_ = width;
  windowHeight_ = height;
}

void Canvas::FitTo(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return;
  float byWidth = float(windowWidth) / kReferenceWidth, byHeight = float(windowHeight) / kReferenceHeight;
  scale_ = std::min(byWidth, byHeight);
  size_ = {float(windowWidth) / scale_, float(windowHeight) / scale_};
  float width = size_.x;
  // A 2400x1080 window gives scale 1 and width 2400, which is over 2160, so both margins come off
  // and the safe area is 2304 wide from x = 48.
  if (width > kReferenceHeight * 2.0f) width = std::min(width - 2 * kPhoneMargin, kWidestSafe);
  width = std::max(width, kReferenceWidth);
  safe_ = {(size_.x - width) * 0.5f, 0, width, size_.y};
}

}  // namespace engine::ui

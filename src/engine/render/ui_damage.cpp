/*
 * Finds the rectangle to repaint by comparing two frames piece by piece. Frames with the same
 * widgets in the same order are compared index by index; otherwise pieces are paired through a map
 * from widget to old index, which also shows whether the drawing order held.
 */
#include "engine/render/ui_damage.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine::render {
namespace {

// The count is compared before the bytes, so both runs have equal length; where they start in
// their buffers doesn't matter.
bool SameLook(const UiPiece& a, const UiFrame& fa, const UiPiece& b, const UiFrame& fb) {
  return a.count == b.count && a.picture == b.picture && a.version == b.version &&
         std::memcmp(fa.vertices + a.first * fa.stride, fb.vertices + b.first * fb.stride, a.count * fa.stride) == 0;
}

}  // namespace

void PixelBox::Add(const PixelBox& b) {
  // An empty box is skipped, or its zero corners could stretch the area to the window's origin.
  if (b.Empty()) return;
  if (Empty()) {
    *this = b;
    return;
  }
  x0 = std::min(x0, b.x0);
  y0 = std::min(y0, b.y0);
  x1 = std::max(x1, b.x1);
  y1 = std::max(y1, b.y1);
}

std::optional<PixelBox> ChangedArea(const UiFrame& before, const UiFrame& after) {
  const std::vector<UiPiece>& old = *before.pieces;
  const std::vector<UiPiece>& now = *after.pieces;
  PixelBox area;
  // The usual case: the same widgets in the same order, compared in step.
  if (old.size() == now.size()) {
    bool sameWidgets = true;
    for (size_t i = 0; i < old.size() && sameWidgets; ++i) sameWidgets = old[i].widget == now[i].widget;
    if (sameWidgets) {
      for (size_t i = 0; i < old.size(); ++i) {
        if (SameLook(old[i], before, now[i], after)) continue;
        area.Add(old[i].box);
        area.Add(now[i].box);
      }
      return area;
    }
  }
  // Widgets came or went: match them by identity.
  std::unordered_map<const void*, size_t> oldIndex;
  oldIndex.reserve(old.size());
  for (size_t i = 0; i < old.size(); ++i) oldIndex.emplace(old[i].widget, i);
  std::vector<bool> kept(old.size(), false);
  size_t lastMatched = 0;
  bool anyMatched = false;
  for (const UiPiece& p : now) {
    auto it = oldIndex.find(p.widget);
    if (it == oldIndex.end()) {
      area.Add(p.box);
      continue;
    }
    size_t i = it->second;
    // Old indices must rise: going from A, B, C to B, A matches 1 and then 0, so the answer is
    // nullopt.
    if (anyMatched && i <= lastMatched) return std::nullopt;
    anyMatched = true;
    lastMatched = i;
    kept[i] = true;
    if (!SameLook(old[i], before, p, after)) {
      area.Add(old[i].box);
      area.Add(p.box);
    }
  }
  for (size_t i = 0; i < old.size(); ++i)
    if (!kept[i]) area.Add(old[i].box);
  return area;
}

}  // namespace engine::render

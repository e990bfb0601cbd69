/*
 * Works out which canvas rectangles stay clear and covers the rest of the panel with tiles.
 * Refresh gathers the shown holes into clear_, picks either the panel's own image or the tiles to
 * do the dimming, then cuts the area into a grid and gives the uncovered cells to tile objects.
 * Tiles are created on demand and reused by later refreshes, which hide those they do not need.
 */
#include "tutorial/spotlight_shade.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "tutorial/point_at.h"

namespace tutorial {
namespace {

// Asked only about cell centres: no hole edge runs through the inside of a cell, so its centre
// answers for all of it.
bool Inside(const engine::ui::Rect& r, float x, float y) {
  return x > r.x && x < r.x + r.width && y > r.y && y < r.y + r.height;
}

}  // namespace

void SpotlightShade::Refresh() {
  auto* own = Object().GetComponent<engine::ui::RectTransform>();
  auto* ownImage = Object().GetComponent<engine::ui::Image>();
  if (!own || !ownImage) return;
  engine::ui::Rect area = own->CanvasRect();

  clear_.clear();
  for (engine::GameObject* hole : holes) {
    if (!hole || !hole->ActiveInHierarchy()) continue;
    // The marker may not have had its own late update yet, so it is moved first; otherwise the
    // hole could open where the target stood before.
    if (auto* follow = hole->GetComponent<PointAt>()) follow->Follow();
    if (auto* rt = hole->GetComponent<engine::ui::RectTransform>()) clear_.push_back(rt->CanvasRect());
  }

  // The own image covers the holes too, so once there is one it turns clear and stops taking
  // presses, and the tiles take over both jobs.
  ownImage->color = clear_.empty() ? color : engine::Color::Clear();
  ownImage->raycastTarget = blocksPresses && clear_.empty();

  // The edges of the holes cut the area into cells; every cell outside all
  // holes is dimmed, runs of them in a row by one tile.
  std::vector<float> xs{area.x, area.x + area.width}, ys{area.y, area.y + area.height};
  for (const auto& r : clear_) {
    // Clamping keeps tiles within the panel; a hole wholly to one side collapses onto a border
    // already in the list.
    xs.push_back(std::clamp(r.x, area.x, area.x + area.width));
    xs.push_back(std::clamp(r.x + r.width, area.x, area.x + area.width));
    ys.push_back(std::clamp(r.y, area.y, area.y + area.height));
    ys.push_back(std::clamp(r.y + r.height, area.y, area.y + area.height));
  }
  std::sort(xs.begin(), xs.end());
  // Repeated cuts would make cells of zero size.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  std::vector<engine::ui::Rect> dim;
  if (!clear_.empty()) {
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      float cy = (ys[j] + ys[j + 1]) * 0.5f;
      size_t i = 0;
      while (i + 1 < xs.size()) {
        auto covered = [&](size_t k) {
          float cx = (xs[k] + xs[k + 1]) * 0.5f;
          return std::any_of(clear_.begin(), clear_.end(), [&](const auto& r) { return Inside(r, cx, cy); });
        };
        if (covered(i)) {
          ++i;
          continue;
        }
        // end indexes the right edge of the run. With cuts 0, 100, 200, 300 and only the last cell
        // covered, end stops at 2 and one tile spans 0 to 200.
        size_t end = i + 1;
        while (end + 1 < xs.size() && !covered(end)) ++end;
        dim.push_back({xs[i], ys[j], xs[end] - xs[i], ys[j + 1] - ys[j]});
        i = end;
      }
    }
  }

  if (!tiles) return;
  while (tiles->ChildCount() < dim.size()) {
    engine::GameObject& tile = tiles->CreateChild("Tile" + std::to_string(tiles->ChildCount()));
    auto& rt = tile.AddComponent<engine::ui::RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    tile.AddComponent<engine::ui::Image>();
  }
  // With no hole shown dim is empty, so this loop hides every tile.
  for (size_t k = 0; k < tiles->ChildCount(); ++k) {
    engine::GameObject& tile = tiles->Child(k);
    bool used = k < dim.size();
    if (tile.ActiveSelf() != used) tile.SetActive(used);
    if (!used) continue;
    tile.GetComponent<engine::ui::RectTransform>()->PlaceOnCanvas(dim[k]);
    auto* image = tile.GetComponent<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = blocksPresses;
  }
}

}  // namespace tutorial

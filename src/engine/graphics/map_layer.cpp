/*
 * Keeps two lists of objects, filled and emptied as the marker components are enabled and
 * disabled, and answers from them whether a camera draws a renderer.
 */
#include "engine/graphics/map_layer.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"

namespace engine::graphics {

namespace {
// A handful of entries at most: a linear search is the quickest.
std::vector<const GameObject*> mapOnly;
// Pointers are not owned; an entry leaves when its component's OnDisabled runs.
std::vector<const GameObject*> mapViews;

void Add(std::vector<const GameObject*>& list, const GameObject* o) {
  if (std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
}
void Remove(std::vector<const GameObject*>& list, const GameObject* o) { std::erase(list, o); }
bool Has(const std::vector<const GameObject*>& list, const GameObject* o) {
  return std::find(list.begin(), list.end(), o) != list.end();
}
}  // namespace

void MapOnly::OnEnabled() { Add(mapOnly, &Object()); }
void MapOnly::OnDisabled() { Remove(mapOnly, &Object()); }
void MapView::OnEnabled() { Add(mapViews, &Object()); }
void MapView::OnDisabled() { Remove(mapViews, &Object()); }

bool DrawnBy(const MeshRenderer& renderer, const Camera& camera) {
  // An unmarked object is drawn by every camera. The empty check spares the search when nothing is
  // marked.
  if (mapOnly.empty() || !Has(mapOnly, &renderer.Object())) return true;
  return Has(mapViews, &camera.Object());
}

}  // namespace engine::graphics

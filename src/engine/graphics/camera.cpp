#include "engine/graphics/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine::graphics {

Mat4 Camera::ViewMatrix() const {
  const GameObject& o = Object();
  // Rigid inverse of the camera's placement (scale ignored), then Z flipped.
  Mat4 inverse = (Mat4::Translation(o.Position()) * Mat4::Rotation(o.Rotation())).Inverse();
  return Mat4::ScaleMatrix({1, 1, -1}) * inverse;
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return Mat4::Perspective(fieldOfViewDeg, aspect > 0 ? aspect : 1, nearClip, farClip);
}

namespace {
// Kept between calls (the main thread's): looking for cameras every frame
// allocates nothing once they have grown.
std::vector<GameObject*> roots;
std::vector<Camera*> found;
}  // namespace

Camera* FindMainCamera() {
  if (!Engine::Exists()) return nullptr;
  roots.clear();
  Engine::Current().Scenes().Roots(roots);
  Camera* best = nullptr;
  for (GameObject* r : roots) {
    found.clear();
    r->GetComponentsInChildren(found);
    for (Camera* c : found)
      if (c->IsActiveAndEnabled() && !c->IsInset() && (!best || c->depth > best->depth)) best = c;
  }
  return best;
}

void FindInsetCameras(std::vector<Camera*>& out) {
  out.clear();
  if (!Engine::Exists()) return;
  roots.clear();
  Engine::Current().Scenes().Roots(roots);
  for (GameObject* r : roots) {
    found.clear();
    r->GetComponentsInChildren(found);
    for (Camera* c : found)
      if (c->IsActiveAndEnabled() && c->IsInset() && c->viewportWidth > 0 && c->viewportHeight > 0) out.push_back(c);
  }
  // Lowest depth first, ties in tree order: an insertion sort, stable and
  // without the buffer std::stable_sort takes (there are only a few).
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

}  // namespace engine::graphics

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
  Mat4 projection = Mat4::Perspective(fieldOfViewDeg, aspect > 0 ? aspect : 1, nearClip, farClip);
  return mirrored ? Mat4::ScaleMatrix({-1, 1, 1}) * projection : projection;
}

namespace {

// Every camera of the loaded scenes' active subtrees, in tree order. The
// renderer asks twice a frame; the list is walked again only when the tree
// changed shape (a component added, an object shown, hidden, made, moved or
// destroyed).
const std::vector<Camera*>& CamerasInTree() {
  static std::vector<Camera*> cameras;
  static const Engine* engine = nullptr;
  static uint64_t version = ~uint64_t(0);
  if (version != detail::treeVersion || engine != &Engine::Current()) {
    version = detail::treeVersion;
    engine = &Engine::Current();
    cameras.clear();
    std::vector<GameObject*> roots;
    Engine::Current().Scenes().Roots(roots);
    for (GameObject* r : roots) r->GetComponentsInChildren(cameras);
  }
  return cameras;
}

}  // namespace

Camera* FindMainCamera() {
  if (!Engine::Exists()) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : CamerasInTree())
    if (c->IsActiveAndEnabled() && !c->IsInset() && (!best || c->depth > best->depth)) best = c;
  return best;
}

void FindInsetCameras(std::vector<Camera*>& out) {
  out.clear();
  if (!Engine::Exists()) return;
  for (Camera* c : CamerasInTree())
    if (c->IsActiveAndEnabled() && c->IsInset() && c->viewportWidth > 0 && c->viewportHeight > 0) out.push_back(c);
  // Lowest depth first, ties in tree order: an insertion sort, stable and
  // without the buffer std::stable_sort takes (there are only a few).
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

}  // namespace engine::graphics

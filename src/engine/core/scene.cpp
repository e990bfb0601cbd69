/*
 * Owns a scene's root objects and switches their lifecycle hooks on and off as a whole. Roots
 * enter through CreateObject or AdoptRoot and leave through ReleaseRoot or DestroyAll, and each
 * such change is reported with detail::TreeChanged.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string name) {
  auto object = std::make_unique<GameObject>(std::move(name), this);
  GameObject& ref = *object;
  roots_.push_back(std::move(object));
  detail::TreeChanged();
  return ref;
}

GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  // "Canvas/Home/Play" splits into the root name "Canvas" and the rest "Home/Play"; without a
  // slash the whole path is the root name. When several roots share the name, the search goes on
  // until one of them holds the rest.
  std::string_view rootName = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->Name() != rootName || r->IsDestroyed()) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::SetLive(bool live) {
  if (live_ == live) return;
  if (!live) {
    for (auto& r : roots_)
      if (r->ActiveSelf()) r->ApplyActivation(false);
    live_ = false;
    return;
  }
  // Set before the hooks run, so that they already see a live scene; on the way down the flag
  // falls only after them.
  live_ = true;
  // Works on a copy of the pointers, because a hook that creates a root may reallocate roots_
  // during the loop.
  std::vector<GameObject*> roots;
  for (auto& r : roots_) roots.push_back(r.get());
  for (GameObject* r : roots)
    if (r->ActiveInHierarchy()) r->ApplyActivation(true);
}

// The order matters: objects are deactivated, then run their destroy hooks while the whole tree
// still exists, and are freed only after the engine has forgotten its pending work for this scene.
// Services go last, so the hooks can still use them.
void Scene::DestroyAll() {
  SetLive(false);
  for (auto& r : roots_) r->RunDestroyHooks();
  if (Engine::Exists()) Engine::Current().ForgetPending(*this);
  roots_.clear();
  detail::TreeChanged();
  serviceOrder_.clear();
  services_.clear();
}

// Sets the scene pointer of the root alone; a caller bringing a tree from another scene calls
// SetSceneRecursive first. An index past the end appends.
void Scene::AdoptRoot(std::unique_ptr<GameObject> object, size_t index) {
  object->parent_ = nullptr;
  object->scene_ = this;
  object->WorldMoved();
  index = std::min(index, roots_.size());
  roots_.insert(roots_.begin() + long(index), std::move(object));
  detail::TreeChanged();
}

// Passes ownership to the caller without running hooks; returns null if the object is not a root
// here.
std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == object; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  detail::TreeChanged();
  return owned;
}

}  // namespace engine

/*
 * Stores builders by name and turns one into a live object tree. Instantiate builds the tree in a
 * temporary scene, moves it to its destination, places it and only then activates it.
 */
#include "engine/core/templates.h"

#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

void Templates::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

GameObject& Templates::Instantiate(const std::string& name, GameObject* parent, Vec3 position,
                                   Quat rotation) const {
  auto it = builders_.find(name);
  if (it == builders_.end()) throw std::out_of_range("no template named '" + name + "'");
  // The parent decides the scene, so a copy can also be made among the persistent objects while
  // another scene is active.
  Scene* scene = parent ? parent->GetScene() : Engine::Current().Scenes().Active();
  if (!scene) throw std::logic_error("no active scene to create '" + name + "' in");
  // Build detached from the live tree, then attach: hooks run once, on a complete copy.
  Scene staging(-2, "template");
  GameObject& root = staging.CreateObject(name);
  it->second(root);
  // Taken out before staging goes out of scope, as its destructor destroys the roots it still
  // owns; that also cleans up when the builder throws.
  std::unique_ptr<GameObject> owned = staging.ReleaseRoot(&root);
  GameObject* object = owned.get();
  owned->SetSceneRecursive(scene);
  if (parent) {
    owned->parent_ = parent;
    parent->children_.push_back(std::move(owned));
    detail::TreeChanged();
  } else {
    scene->AdoptRoot(std::move(owned), scene->Roots().size());
  }
  // Placed after attaching, since the position and rotation are in world space and depend on the
  // parent.
  object->SetPosition(position);
  object->SetRotation(rotation);
  if (object->ActiveInHierarchy()) object->ApplyActivation(true);
  return *object;
}

}  // namespace engine

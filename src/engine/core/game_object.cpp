/*
 * Implements the object tree: ownership, activation, transforms and destruction. A parent owns its
 * children and a scene owns its roots, so moving an object means detaching its unique_ptr and
 * handing it to the new owner. Structural changes call detail::TreeChanged, which tells the engine
 * to rebuild its component lists. World transforms are cached, marked stale down the tree by
 * WorldMoved and recomputed on demand by RefreshWorld. Hooks can change the tree while it is being
 * walked, so activation works on copies and checks again as it goes.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

// An object is active only if it and all its ancestors are switched on and its scene is live.
// Without a scene it is never active.
bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return scene_ && scene_->IsLive();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool before = ActiveInHierarchy();
  activeSelf_ = active;
  detail::TreeChanged();
  bool after = ActiveInHierarchy();
  // Hooks run only if the effective state changed; under a hidden parent just the flag flips.
  if (before != after) ApplyActivation(after);
}

void GameObject::ApplyActivation(bool active) {
  // Hooks may change the tree; walk over a copy of the lists.
  std::vector<Component*> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (active && !ActiveInHierarchy()) return;  // a hook hid it again
    if (active)
      c->Activate();
    else
      c->Deactivate();
  }
  std::vector<GameObject*> kids;
  kids.reserve(children_.size());
  for (auto& ch : children_) kids.push_back(ch.get());
  for (GameObject* ch : kids) {
    // A hook may have moved this child elsewhere, and a child switched off by itself has no change
    // to receive.
    if (ch->parent_ != this || !ch->activeSelf_) continue;
    if (active != ch->ActiveInHierarchy()) continue;  // already changed by a hook
    ch->ApplyActivation(active);
  }
}

GameObject& GameObject::Root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

GameObject& GameObject::Child(size_t index) const {
  // The message states the path and the child count, so a bad index can be traced from the log.
  if (index >= children_.size())
    throw std::out_of_range("child " + std::to_string(index) + " of '" + Path() + "' (it has " +
                            std::to_string(children_.size()) + ")");
  return *children_[index];
}

// Walks one name at a time: "A/B" looks for A among the children, then for B under A. Destroyed
// children are skipped, and of several with the same name the first in sibling order wins. An
// empty path gives the object itself.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == name && !c->destroyed_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name), scene_);
  GameObject& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  detail::TreeChanged();
  // A new object is active; if this one is live, its (empty) activation is trivial.
  return ref;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  detail::TreeChanged();
  // Marks the subtree stale while it is still linked, since its world transform depends on the
  // parent it is about to lose.
  WorldMoved();
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is moved out before the erase, which would otherwise delete this object. The
    // caller must keep the returned pointer or the object dies with it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return owned;
  }
  return scene_ ? scene_->ReleaseRoot(this) : nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ && parent) return;
  // Refusing descendants prevents a cycle, in which the subtree would own itself and the walks up
  // the parents would never end.
  if (parent && (parent == this || parent->IsChildOf(*this)))
    throw std::invalid_argument("cannot parent '" + Path() + "' under its own descendant");
  // The world pose and active state are read before detaching, because both depend on the old
  // parent.
  Vec3 worldPos = Position();
  Quat worldRot = Rotation();
  Vec3 worldScale = LossyScale();
  bool before = ActiveInHierarchy();
  Scene* targetScene = parent ? parent->scene_ : scene_;
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (!self) return;
  // The scene is set for the whole subtree, as each object stores its own pointer and uses it to
  // decide whether it is live.
  if (targetScene != scene_) SetSceneRecursive(targetScene);
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else if (targetScene) {
    targetScene->AdoptRoot(std::move(self), targetScene->roots_.size());
  }
  detail::TreeChanged();
  WorldMoved();
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divides out the new parent's scale per axis: a world scale of 3 under a parent of 2 gives a
    // local 1.5. An axis where the parent is 0 keeps the world value to avoid dividing by zero.
    Vec3 ps = parent_ ? parent_->LossyScale() : Vec3::One();
    SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
  }
  bool after = ActiveInHierarchy();
  if (before != after) ApplyActivation(after);
}

size_t GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

// The index is the final position, counted with the object already taken out. In A, B, C, D,
// moving A to 2 gives B, C, A, D. Values past the end are clamped to the last place.
void GameObject::SetSiblingIndex(size_t index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  size_t from = SiblingIndex();
  index = std::min(index, list.size() - 1);
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + long(from));
  list.insert(list.begin() + long(index), std::move(self));
  detail::TreeChanged();
}

void GameObject::SetAsLastSibling() {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(list.size() - 1);
}

void GameObject::WorldMoved() {
  // A stale object has only stale descendants, because RefreshWorld brings the parents up to date
  // first. The walk can therefore stop here, which makes repeated moves cheap. Clearing the flag
  // without refreshing the parent would break this rule.
  if (worldStale_) return;
  worldStale_ = true;
  ++worldVersion_;
  for (auto& c : children_) c->WorldMoved();
}

void GameObject::RefreshWorld() const {
  Mat4 m = Mat4::Trs(local_.position, local_.rotation, local_.scale);
  if (parent_) {
    if (parent_->worldStale_) parent_->RefreshWorld();
    world_ = parent_->world_ * m;
    // Position and rotation are cached apart from the matrix, so they can be read without
    // decomposing it.
    worldPosition_ = parent_->world_.TransformPoint(local_.position);
    worldRotation_ = parent_->worldRotation_ * local_.rotation;
  } else {
    world_ = m;
    worldPosition_ = local_.position;
    worldRotation_ = local_.rotation;
  }
  worldStale_ = false;
}

Mat4 GameObject::LocalToWorld() const {
  if (worldStale_) RefreshWorld();
  return world_;
}

Vec3 GameObject::Position() const {
  if (worldStale_) RefreshWorld();
  return worldPosition_;
}

Quat GameObject::Rotation() const {
  if (worldStale_) RefreshWorld();
  return worldRotation_;
}

Vec3 GameObject::LossyScale() const {
  // Multiplies the scales axis by axis up the tree and ignores rotation, so under a rotated,
  // unevenly scaled parent it is only an approximation.
  return parent_ ? Scale(parent_->LossyScale(), local_.scale) : local_.scale;
}

void GameObject::SetPosition(Vec3 world) {
  local_.position = parent_ ? parent_->InverseTransformPoint(world) : world;
  WorldMoved();
}

void GameObject::SetRotation(Quat world) {
  // Removes the parent's rotation so that parent times local gives the requested one. Normalizing
  // stops rounding error from building up.
  local_.rotation = parent_ ? (parent_->Rotation().Inverse() * world).Normalized() : world;
  WorldMoved();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // The raw pointer is taken before the move empties component. Activation comes last, when the
  // component is linked to its object and listed on it.
  Component* c = component.get();
  components_.push_back(std::move(component));
  detail::TreeChanged();  // whoever keeps an object's components looked up looks again
  if (!destroyed_ && ActiveInHierarchy()) c->Activate();
}

void GameObject::MarkDestroyed() {
  detail::TreeChanged();
  destroyed_ = true;
  // The whole subtree is marked, so FlushDestroyed can recognise descendants by their parent's
  // flag and handle just the topmost object.
  for (auto& c : children_) c->MarkDestroyed();
}

// Runs parents before children. Each component is deactivated first, gets OnDestroyed only if it
// was created, and then loses its routines, so none can resume with a freed owner.
void GameObject::RunDestroyHooks() {
  for (auto& c : components_) {
    c->Deactivate();
    c->destroyed_ = true;
    if (c->created_) Engine::Guarded(c.get(), "OnDestroyed", [&] { c->OnDestroyed(); });
    if (Engine::Exists()) Engine::Current().StopRoutines(*c);
  }
  for (auto& ch : children_) ch->RunDestroyHooks();
}

void Destroy(GameObject* object) {
  // Null and repeated calls do nothing, so an object destroyed twice is queued once.
  if (!object || object->IsDestroyed()) return;
  Engine::Current().DestroyLater(*object);
}

}  // namespace engine

// Scene objects: a named node of the scene tree with a local transform and
// components. Showing and hiding is the active flag.
#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Scene;

struct Transform {
  Vec3 position = Vec3::Zero();  // local, relative to the parent
  Quat rotation = Quat::Identity();
  Vec3 scale = Vec3::One();
};

class GameObject {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself, every ancestor active, and in a live scene.
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Scene* GetScene() const { return scene_; }
  GameObject* Parent() const { return parent_; }
  GameObject& Root();
  size_t ChildCount() const { return children_.size(); }
  // Checked: an index outside the children throws std::out_of_range.
  GameObject& Child(size_t index) const;
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  // A direct child by name, or a path of names joined by '/'; nullptr if absent.
  GameObject* Find(std::string_view path) const;
  // Names from the root joined by '/'.
  std::string Path() const;
  bool IsChildOf(const GameObject& ancestor) const;

  GameObject& CreateChild(std::string name);
  // Moves the object under a new parent (nullptr: a root of its scene), at the
  // end of its children. With keepWorld the object stays where it is in the world.
  void SetParent(GameObject* parent, bool keepWorld = true);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Local transform.
  const Transform& Local() const { return local_; }
  void SetLocalPosition(Vec3 p) {
    local_.position = p;
    WorldMoved();
  }
  void SetLocalRotation(Quat r) {
    local_.rotation = r;
    WorldMoved();
  }
  void SetLocalScale(Vec3 s) {
    local_.scale = s;
    WorldMoved();
  }
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalScale() const { return local_.scale; }
  // World transform.
  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 LossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetPositionAndRotation(Vec3 world, Quat rotation) {
    SetPosition(world);
    SetRotation(rotation);
  }
  Mat4 LocalToWorld() const;
  // Changes whenever the world transform may have changed since it was last
  // read: equal numbers mean the object has not moved in between.
  std::uint32_t WorldVersion() const { return worldVersion_; }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().TransformPoint(world); }
  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object first, then descendants depth first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Destroyed objects stay in place until the end of the frame.
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class SceneManager;
  friend class Templates;
  void Attach(std::unique_ptr<Component> component);
  // Runs the enable or disable hooks of this subtree after its active-in-
  // hierarchy state changed.
  void ApplyActivation(bool active);
  void MarkDestroyed();
  void RunDestroyHooks();
  void SetSceneRecursive(Scene* scene);
  std::unique_ptr<GameObject> DetachFromParent();
  // The world transform is cached and worked out again on demand after this
  // object or an ancestor moved. A stale object's descendants are all stale,
  // so marking stops at the first one already stale.
  void WorldMoved();
  void RefreshWorld() const;

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroyed_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform local_;
  mutable bool worldStale_ = true;
  std::uint32_t worldVersion_ = 0;
  mutable Mat4 world_;
  mutable Vec3 worldPosition_;
  mutable Quat worldRotation_;
};

namespace detail {
// Counts the changes to the tree that alter which components run each frame
// or in what order; the engine rebuilds its frame list only when it moved.
inline std::uint64_t treeVersion = 0;
inline void TreeChanged() { ++treeVersion; }
}  // namespace detail

// Destroys the object and its subtree at the end of the frame.
void Destroy(GameObject* object);

}  // namespace engine

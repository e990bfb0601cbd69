// A scene: the root objects of one loaded level, plus scene-wide services
// (a physics world, for example) that live and die with it.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// Something the whole scene shares. Stepped after the components' fixed
// steps; destroyed after the scene's objects.
class SceneService {
 public:
  virtual ~SceneService() = default;
  virtual void OnFixedStep(double /*stepSeconds*/) {}
  virtual void OnFrameEnd() {}
};

class Scene {
 public:
  Scene(int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int BuildIndex() const { return buildIndex_; }
  const std::string& Name() const { return name_; }
  // A live scene runs lifecycle hooks; a scene being built does not yet.
  bool IsLive() const { return live_; }

  GameObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // A root by name or a path from a root ("Canvas/Home/Play").
  GameObject* Find(std::string_view path) const;

  template <typename T>
  T& Service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto owned = std::make_unique<T>();
      T& ref = *owned;
      serviceOrder_.push_back(owned.get());
      services_.emplace(key, std::move(owned));
      return ref;
    }
    return static_cast<T&>(*it->second);
  }
  template <typename T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  const std::vector<SceneService*>& Services() const { return serviceOrder_; }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Engine;
  friend class Templates;
  void SetLive(bool live);
  void DestroyAll();
  void AdoptRoot(std::unique_ptr<GameObject> object, size_t index);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);

  int buildIndex_;
  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services_;
  std::vector<SceneService*> serviceOrder_;
};

}  // namespace engine

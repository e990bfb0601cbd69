// Scenes registered by build index and loaded asynchronously. Exactly one
// scene is active at a time; objects kept across loads live beside it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/scene.h"

namespace engine {

// An asynchronous scene load. Progress runs to 0.9 while the scene is built
// and holds there until activation is allowed; activation then replaces the
// active scene and the load is done.
class SceneLoad {
 public:
  int BuildIndex() const { return buildIndex_; }
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }
  bool AllowActivation() const { return allowActivation_; }
  void SetAllowActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class SceneManager;
  int buildIndex_ = -1;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
  bool built_ = false;
  std::unique_ptr<Scene> staged_;
};

class SceneManager {
 public:
  // Fills a new, not yet live scene with its objects.
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  void Register(int buildIndex, std::string name, Builder builder);
  bool IsRegistered(int buildIndex) const { return builders_.count(buildIndex) > 0; }

  // Starts loading; nullptr (and a log line) if the index is not registered.
  std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, bool allowActivation = true);
  // Builds and activates at once, outside the frame loop (tests, start-up).
  bool LoadNow(int buildIndex);

  Scene* Active() const { return active_.get(); }
  int ActiveIndex() const { return active_ ? active_->BuildIndex() : -1; }
  bool Loading() const { return !loads_.empty(); }
  // How many scenes became active so far: a change tells that a new scene
  // came up, whose components start in the next frame.
  uint64_t Activations() const { return activations_; }
  // The scene holding the objects kept across loads.
  Scene& Persistent() { return *persistent_; }

  // Moves a root object out of its scene so that it outlives scene loads.
  void KeepAcrossLoads(GameObject& object);

  // Finds by path in the persistent objects, then the active scene.
  GameObject* Find(std::string_view path) const;
  // Every root of the persistent objects, then of the active scene.
  void Roots(std::vector<GameObject*>& out) const;

  // Called by the frame loop once per frame.
  void Advance();
  // Discards everything (engine shutdown).
  void UnloadAll();

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  bool Build(SceneLoad& load);
  void Activate(SceneLoad& load);
  uint64_t activations_ = 0;

  std::map<int, Entry> builders_;
  std::deque<std::shared_ptr<SceneLoad>> loads_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
};

}  // namespace engine

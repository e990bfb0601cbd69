/*
 * Takes scenes from a registered builder to the active slot. LoadAsync only queues a request;
 * Advance then works on the front of the queue, building the staged scene in one call and
 * activating it in a later one, while LoadNow does both at once. A second, persistent scene stays
 * live beside the active one and holds the objects that must survive the switch.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(-1, "KeptAcrossLoads")) {
  // Live from the start, so that KeepAcrossLoads moves objects between two live scenes.
  persistent_->SetLive(true);
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  // Registering an index again replaces its earlier name and builder.
  builders_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int buildIndex, bool allowActivation) {
  if (!IsRegistered(buildIndex)) {
    Log::Error("Scene load refused: no scene is registered with build index {}", buildIndex);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->buildIndex_ = buildIndex;
  load->allowActivation_ = allowActivation;
  loads_.push_back(load);
  return load;
}

bool SceneManager::LoadNow(int buildIndex) {
  auto load = LoadAsync(buildIndex, true);
  if (!load) return false;
  // Takes back the request LoadAsync has just appended, so Advance does not process it again;
  // loads queued earlier keep their places.
  loads_.pop_back();
  if (!Build(*load)) return false;
  Activate(*load);
  return true;
}

// Runs the builder on a scene that is not live yet. If it throws a std::exception, the half-built
// scene is dropped and the load ends as both failed and done, while the active scene stays
// untouched.
bool SceneManager::Build(SceneLoad& load) {
  const Entry& entry = builders_.at(load.buildIndex_);
  load.staged_ = std::make_unique<Scene>(load.buildIndex_, entry.name);
  try {
    entry.builder(*load.staged_);
  } catch (const std::exception& e) {
    Log::Error("Building scene {} ('{}') failed: {}", load.buildIndex_, entry.name, e.what());
    load.staged_.reset();
    load.failed_ = true;
    load.done_ = true;
    return false;
  }
  load.built_ = true;
  load.progress_ = 0.9f;
  return true;
}

void SceneManager::Activate(SceneLoad& load) {
  ++activations_;
  // The old scene goes first, whole; then the new one becomes live.
  if (active_) {
    active_->DestroyAll();
    active_.reset();
  }
  // Needs a load that Build has completed: the staged scene moves here and is used at once.
  active_ = std::move(load.staged_);
  active_->SetLive(true);
  load.progress_ = 1.0f;
  load.done_ = true;
  Log::Info("Scene {} ('{}') is active", active_->BuildIndex(), active_->Name());
}

void SceneManager::Advance() {
  if (loads_.empty()) return;
  // Shares ownership, since pop_front below may drop the queue's reference while the load is still
  // in use.
  std::shared_ptr<SceneLoad> load = loads_.front();
  if (!load->built_) {
    // The frame after the request builds the scene; activation waits for a later frame.
    if (!Build(*load)) loads_.pop_front();
    return;
  }
  // A built load that may not activate yet stays at the front, and the loads behind it wait too.
  if (!load->allowActivation_) return;
  // Leaves the queue before activation, so hooks of the new scene no longer see this load in
  // Loading() and can request another.
  loads_.pop_front();
  Activate(*load);
}

void SceneManager::KeepAcrossLoads(GameObject& object) {
  if (object.GetScene() == persistent_.get()) return;
  GameObject& root = object.Root();
  // ReleaseRoot finds roots only, so a child is first detached from its parent.
  if (&root != &object) object.SetParent(nullptr, true);
  // Moving between two live scenes keeps it active: no lifecycle hooks run.
  std::unique_ptr<GameObject> owned = object.GetScene()->ReleaseRoot(&object);
  if (!owned) return;
  // Repoints the whole tree, because AdoptRoot updates only the root's own scene pointer.
  owned->SetSceneRecursive(persistent_.get());
  persistent_->AdoptRoot(std::move(owned), persistent_->Roots().size());
}

GameObject* SceneManager::Find(std::string_view path) const {
  if (GameObject* o = persistent_->Find(path)) return o;
  return active_ ? active_->Find(path) : nullptr;
}

void SceneManager::Roots(std::vector<GameObject*>& out) const {
  for (auto& r : persistent_->Roots()) out.push_back(r.get());
  if (active_)
    for (auto& r : active_->Roots()) out.push_back(r.get());
}

void SceneManager::UnloadAll() {
  loads_.clear();
  if (active_) {
    active_->DestroyAll();
    active_.reset();
  }
  // The persistent scene is emptied but not freed, so Persistent() still returns a valid
  // reference.
  if (persistent_) persistent_->DestroyAll();
}

}  // namespace engine

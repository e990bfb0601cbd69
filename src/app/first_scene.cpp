#include "app/first_scene.h"

#include "app/scene_index.h"
#include "engine/core/engine.h"

namespace app {
namespace {
std::function<void()>& Prepare() {
  static std::function<void()> prepare;
  return prepare;
}
}  // namespace

void FirstScene::SetPrepare(std::function<void()> prepare) { Prepare() = std::move(prepare); }

void FirstScene::OnStarted() {
  if (Prepare()) Prepare()();
  StartRoutine(Launch());
}

engine::Routine FirstScene::Launch() {
  engine::WaitSeconds second{1.0};
  co_await second;
  auto load = engine::Engine::Current().Scenes().LoadAsync(kMenuScene);
  if (!load) co_return;
  engine::NextFrame nextFrame;
  while (!load->IsDone()) co_await nextFrame;
}

}  // namespace app

#include "app/first_scene.h"

#include "app/scene_index.h"
#include "engine/core/engine.h"
#include "engine/net/curl_loader.h"
#include "engine/net/reachability.h"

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
  // The menu's world clock asks the time service as soon as the menu starts:
  // the HTTP library is loaded meanwhile on a helper thread, not by that
  // request on the menu's first frame.
  if (engine::net::IsDeviceOnline()) engine::net::PreloadCurl();
  StartRoutine(Launch());
}

engine::Routine FirstScene::Launch() {
  // The menu scene is built half way through the launch screen's second,
  // while the screen stands still, so the menu comes up as soon as the
  // second is over, in the same frame.
  engine::WaitSeconds half{0.5};
  co_await half;
  auto load = engine::Engine::Current().Scenes().LoadAsync(kMenuScene, false);
  if (!load) co_return;
  co_await half;
  load->SetAllowActivation(true);
  engine::NextFrame nextFrame;
  while (!load->IsDone()) co_await nextFrame;
}

}  // namespace app

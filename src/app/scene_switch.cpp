/*
 * Runs a scene switch as a coroutine that is spread over frames and ends early if no load could be
 * started.
 */
#include "app/scene_switch.h"

#include "engine/core/engine.h"

namespace app {

engine::Routine SwitchScene(engine::GameObject* loadingPanel, double delaySeconds, int targetIndex) {
  if (loadingPanel) loadingPanel->SetActive(true);
  if (delaySeconds > 0) {
    engine::WaitSeconds delay{delaySeconds};
    co_await delay;
  }
  // Activation starts out held, so the loop below has to release it at 0.9 for the load to
  // complete.
  auto load = engine::Engine::Current().Scenes().LoadAsync(targetIndex, false);
  if (!load) co_return;
  engine::NextFrame nextFrame;
  while (!load->IsDone()) {
    if (load->Progress() >= 0.9f) load->SetAllowActivation(true);
    co_await nextFrame;
  }
}

}  // namespace app

/*
 * Fills a loading bar by the game time passed since the component was last enabled, holding back
 * the last tenth until the expected wait is over and a scene is loading.
 */
#include "app/loading_progress.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace app {

void LoadingProgress::OnEnabled() {
  shownAt_ = engine::time::GameTime();
  if (bar) bar->SetFillAmount(0);
}

void LoadingProgress::OnUpdate() {
  if (!bar) return;
  double waited = engine::time::GameTime() - shownAt_;
  // With one second expected, 0.5 s gives 0.45 and 3 s gives 0.9. An expected time of zero skips
  // the division and goes straight to 0.9.
  float fill = 0.9f * float(std::min(1.0, expectedSeconds > 0 ? waited / expectedSeconds : 1.0));
  if (waited >= expectedSeconds && engine::Engine::Current().Scenes().Loading()) fill = 1;
  // The bar does not move back: once full, it stays full when the load ends and the computed fill
  // drops to 0.9.
  bar->SetFillAmount(std::max(bar->FillAmount(), fill));
}

}  // namespace app

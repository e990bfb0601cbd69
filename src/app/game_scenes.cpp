#include "app/game.h"
#include "app/loading_panel.h"
#include "app/menu_scene.h"
#include "app/placeholder_screen.h"
#include "app/scene_index.h"
#include "data/data_pool.h"
#include "engine/ui/button.h"
#include "trip/driving_scene.h"
#include "vehicle/test_track.h"

#include "engine/ui/builders.h"

namespace app {

namespace {
// Until the trip's own screen is built: the drawn world with a HOME button.
void BuildDrivingPreview(engine::Scene& s) {
  trip::BuildDrivingScene(s);
  engine::GameObject& canvas = engine::ui::CreateCanvas(s, "Canvas");
  auto& screen = canvas.AddComponent<PlaceholderScreen>();
  screen.target = kMenuScene;
  screen.delaySeconds = 1.0;
  engine::ui::CreateButton(canvas, "Home", "HOME", {0.92f, 0.07f}, {0, 0}, {220, 80}, [&screen] {
    // Leaving a trip for home: the hub asks for an interstitial when it opens.
    data::DataPool::Instance().homeAds = true;
    screen.Go();
  });
  screen.loadingPanel = &BuildLoadingPanel(canvas, 1.0);
}
}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
  scenes.Register(kLaunchScene, "Launch", [](engine::Scene& s) { BuildLaunchScene(s); });
  scenes.Register(kMenuScene, "Menu", [](engine::Scene& s) { BuildMenuScene(s); });
  scenes.Register(kDrivingScene, "Driving", [](engine::Scene& s) { BuildDrivingPreview(s); });
  scenes.Register(kTestTrackScene, "Test Track", [](engine::Scene& s) { vehicle::BuildTestTrack(s); });
}

}  // namespace app
